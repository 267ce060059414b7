/*
 * Copies the switches out of the record and keeps a program-wide map of redraw callbacks. Changed
 * passes no values, so a listener reads Current itself; ids only grow and the map is sorted, so
 * listeners run in the order they registered.
 */
#include "game/shell/ComfortSettings.h"

#include <map>
#include <utility>
#include <vector>

#include "game/shell/GameDataManager.h"

namespace game {
namespace {

struct Listeners {
    int next = 1;
    std::map<int, std::function<void()>> byId;
};

Listeners& All() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

ComfortSettings ComfortSettings::Current() {
    const GameData* record = GameDataManager::GameData.get();
    if (!record) return {};
    // Positional: the order must match the struct's fields, and four bools would compile in any
    // order.
    return {record->ReducedMotion, record->HighContrast, record->LargerNumbers, record->QuickSpin};
}

int ComfortSettings::Listen(std::function<void()> redraw) {
    Listeners& l = All();
    const int id = l.next++;
    l.byId.emplace(id, std::move(redraw));
    return id;
}

void ComfortSettings::Unlisten(int id) {
    All().byId.erase(id);
}

void ComfortSettings::Changed() {
    // A listener may unlisten itself or others while redrawing: call a snapshot of the ids.
    std::vector<int> ids;
    for (const auto& [id, fn] : All().byId)
        ids.push_back(id);
    for (int id : ids) {
        auto it = All().byId.find(id);
        if (it != All().byId.end()) {
            // The copy keeps the function alive if it unlistens itself while running.
            auto fn = it->second;
            fn();
        }
    }
}

}  // namespace game
