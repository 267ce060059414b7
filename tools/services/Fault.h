#pragma once
// A fault switched on for one endpoint by a test: an extra delay before the reply, and what the
// reply then is instead of the real one.
#include <cstddef>
#include <string>

namespace services {

struct Fault {
    enum class Kind { None, Status500, CloseConnection, GarbageBody };
    Kind kind = Kind::None;
    int delayMs = 0;
    size_t garbageBytes = 64;  // size of the garbage body

    bool Active() const { return kind != Kind::None || delayMs > 0; }
};

// "none", "status500", "close", "garbage"; false for anything else.
bool ParseFaultKind(const std::string& text, Fault::Kind& kind);

}  // namespace services
