#pragma once
// The player's comfort switches (reduced motion, high contrast, larger numbers) and quick
// spin (the short round of reduced motion, without its other calm), kept in the record, and
// the listeners that redraw when one changes. Without a record all are off.
//
//   const ComfortSettings now = ComfortSettings::Current();
//   int id = ComfortSettings::Listen([this] { Apply(); });   // ... Unlisten(id)
#include <functional>

namespace game {

struct ComfortSettings {
    bool ReducedMotion = false;
    bool HighContrast = false;
    bool LargerNumbers = false;
    bool QuickSpin = false;

    // The switches of the record in use.
    static ComfortSettings Current();

    // `redraw` runs after every Changed() until Unlisten; ids are never 0.
    static int Listen(std::function<void()> redraw);
    static void Unlisten(int id);
    // Tells every listener that a switch changed (the settings dialog calls it).
    static void Changed();

    friend bool operator==(const ComfortSettings&, const ComfortSettings&) = default;
};

}  // namespace game
