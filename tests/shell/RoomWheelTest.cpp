// Which wheel a room is played on: its own when its entry names one, else the player's choice
// (American until one is made, kept as no entry at all), and each wheel's table scene.
#include "game/shell/RoomWheel.h"

#include <gtest/gtest.h>

#include "game/shell/GameData.h"
#include "game/shell/PlayMode.h"

namespace {

using game::WheelKind;

TEST(RoomWheel, ARoomsOwnWheelComesBeforeThePlayersChoice) {
    game::GameData record;
    EXPECT_EQ(game::ChosenWheel(record), WheelKind::American);
    game::ChooseWheel(record, WheelKind::European);
    EXPECT_EQ(record.TableWheel, std::optional<std::string>("European"));
    EXPECT_EQ(game::ChosenWheel(record), WheelKind::European);
    game::ChooseWheel(record, WheelKind::American);
    EXPECT_FALSE(record.TableWheel.has_value());  // older records' form

    struct Case {
        const char* named;   // the room's Wheel element
        const char* chosen;  // the record's TableWheel, nullptr for none
        WheelKind played;
    } cases[] = {
        {"", nullptr, WheelKind::American},
        {"", "European", WheelKind::European},
        {"American", "European", WheelKind::American},
        {"European", nullptr, WheelKind::European},
        {"Triple", "European", WheelKind::European},  // no wheel: the choice decides
        {"", "Martian", WheelKind::American},         // a damaged choice reads as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.named) + " / " + (c.chosen ? c.chosen : "-"));
        game::PlayMode room;
        room.Wheel = c.named;
        game::GameData d;
        if (c.chosen) d.TableWheel = c.chosen;
        EXPECT_EQ(game::WheelOfRoom(room, d), c.played);
    }
    EXPECT_EQ(game::TableSceneName(WheelKind::American), "PlayScene");
    EXPECT_EQ(game::TableSceneName(WheelKind::European), "PlaySceneEuropean");
}

}  // namespace
