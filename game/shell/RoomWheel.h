#pragma once
// Which wheel a room is played on, and the table scene of each wheel. A room whose
// configuration entry names a wheel is played on it; every other room on the wheel the player
// chose in the menu, kept in the record (TableWheel; absent means American, so records
// written before single-zero tables read as they were).
#include <optional>
#include <string_view>

#include "game/rules/Wheel.h"

namespace game {

struct GameData;
struct PlayMode;

// The wheel `room` names; nullopt when it names none (or a name that is no wheel).
std::optional<WheelKind> NamedWheel(const PlayMode& room);
// The player's choice in the menu.
WheelKind ChosenWheel(const GameData& record);
// Keeps the player's choice; American is kept as no entry at all.
void ChooseWheel(GameData& record, WheelKind wheel);
// NamedWheel(room), else ChosenWheel(record).
WheelKind WheelOfRoom(const PlayMode& room, const GameData& record);
// "PlayScene" for the American table, "PlaySceneEuropean" for the single-zero one.
std::string_view TableSceneName(WheelKind wheel);

}  // namespace game
