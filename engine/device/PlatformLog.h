#pragma once
// Error and warning lines of the platform adapters (store, web client, device). They go to the
// process log on stderr; tests can capture them to check that a failure was reported.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

void PlatformLogError(std::string_view message);
void PlatformLogWarning(std::string_view message);

// Replaces where the lines go (nullptr restores stderr). For tests.
using PlatformLogSink = std::function<void(bool isError, const std::string& message)>;
void SetPlatformLogSink(PlatformLogSink sink);

}  // namespace engine
