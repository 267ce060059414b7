#include "engine/render/MediaLog.h"

#include <cstdio>

namespace engine {

// Until the engine's Debugger is in place these go to stderr, one line each.
void MediaLog::Info(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

void MediaLog::Warn(const std::string& message) {
    std::fprintf(stderr, "Warning: %s\n", message.c_str());
}

void MediaLog::Error(const std::string& message) {
    std::fprintf(stderr, "Error: %s\n", message.c_str());
}

}  // namespace engine
