/*
 * Settles a room's wheel by precedence: a valid name in the room's entry, then a valid name in the
 * record, then American.
 */
#include "game/shell/RoomWheel.h"

#include "game/shell/GameData.h"
#include "game/shell/PlayMode.h"

namespace game {

std::optional<WheelKind> NamedWheel(const PlayMode& room) {
    if (room.Wheel.empty()) return std::nullopt;
    return Wheel::KindNamed(room.Wheel);
}

WheelKind ChosenWheel(const GameData& record) {
    if (!record.TableWheel) return WheelKind::American;
    return Wheel::KindNamed(*record.TableWheel).value_or(WheelKind::American);
}

void ChooseWheel(GameData& record, WheelKind wheel) {
    // Clearing the entry makes a return to American look the same as a record that never held a
    // choice; ChosenWheel reads both as American.
    if (wheel == WheelKind::American)
        record.TableWheel.reset();
    else
        record.TableWheel = std::string(Wheel::Of(wheel).Name());
}

WheelKind WheelOfRoom(const PlayMode& room, const GameData& record) {
    return NamedWheel(room).value_or(ChosenWheel(record));
}

std::string_view TableSceneName(WheelKind wheel) {
    return wheel == WheelKind::European ? "PlaySceneEuropean" : "PlayScene";
}

}  // namespace game
