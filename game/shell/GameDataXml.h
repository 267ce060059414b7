#pragma once
// The stored XML form of the player record: root <GameData>, one element per field in
// GameData's field order, achievement progress as <AchieveCompleteInfo> items, seed pairs as
// <SeedPair> elements (their results one "_"-joined text). Reading
// starts from a new record, so a record stored by an older version reads with the defaults
// for the fields it lacks.
#include <string_view>

#include "game/shell/AchieveCompleteInfo.h"
#include "game/shell/GameData.h"
#include "game/shell/XmlHelper.h"

namespace game {

template <>
struct XmlMapping<AchieveCompleteInfo> {
    static constexpr std::string_view Name = "AchieveCompleteInfo";
    static AchieveCompleteInfo New() { return {}; }
    static void Write(engine::XmlOut& element, const AchieveCompleteInfo& value);
    static void Read(const engine::XmlNode& element, AchieveCompleteInfo& value);
};

template <>
struct XmlMapping<SeedPair> {
    static constexpr std::string_view Name = "SeedPair";
    static SeedPair New() { return {}; }
    static void Write(engine::XmlOut& element, const SeedPair& value);
    static void Read(const engine::XmlNode& element, SeedPair& value);
};

template <>
struct XmlMapping<GameData> {
    static constexpr std::string_view Name = "GameData";
    // A new record (new DataId, ExitTime = the device's local time now).
    static GameData New();
    static void Write(engine::XmlOut& element, const GameData& value);
    static void Read(const engine::XmlNode& element, GameData& value);
};

}  // namespace game
