/*
 * Passes each message to the installed sink, or prints it to stderr with a level prefix when there
 * is none.
 */
#include "engine/device/PlatformLog.h"

#include <cstdio>

namespace engine {
namespace {

PlatformLogSink& Sink() {
    static PlatformLogSink sink;
    return sink;
}

void Write(bool isError, std::string_view message) {
    if (Sink()) {
        Sink()(isError, std::string(message));
        return;
    }
    // The length is given explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "%s %.*s\n", isError ? "[error]" : "[warn]",
                 static_cast<int>(message.size()), message.data());
}

}  // namespace

void PlatformLogError(std::string_view message) {
    Write(true, message);
}
void PlatformLogWarning(std::string_view message) {
    Write(false, message);
}
void SetPlatformLogSink(PlatformLogSink sink) {
    Sink() = std::move(sink);
}

}  // namespace engine
