#pragma once
// The log lines of the drawing, sound and tween backends. Kept in one place so the backends
// share one way of reporting (missing pictures, fonts and clips, failing tween callbacks).
#include <string>

namespace engine {

struct MediaLog {
    static void Info(const std::string& message);
    static void Warn(const std::string& message);
    static void Error(const std::string& message);
};

}  // namespace engine
