// The back-key stack: which handler a press reaches and the game-time scale it leaves.
#include <string>
#include <vector>

#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "game/ui/BackKeyManager.h"
#include "tests/ui/DeviceFixture.h"

namespace game {
namespace {

// Puts a single manager into a fresh world. The world owns it, so the pointer is valid until the
// world is cleared.
class BackKeyManagerTest : public DeviceTest {
  protected:
    void SetUp() override {
        DeviceTest::SetUp();
        back_ = engine::Node::Create("BackKeyManager")->AddComponent<BackKeyManager>();
    }
    BackKeyManager* back_ = nullptr;
    std::vector<std::string> pressed_;
    // Builds a callback that notes its name, so pressed_ lists the handlers reached, in order. The
    // name is copied into the callback because it runs long after this call returns.
    std::function<void()> Press(std::string name) {
        return [this, name] { pressed_.push_back(name); };
    }
};

// The number given to Register is the time scale wanted while that entry is on top. Here it goes
// 1, 0, then back to 1, taken from the menu entry when the shop leaves. The press itself does not
// remove the shop.
TEST_F(BackKeyManagerTest, DialogOverSceneFreezesAndRestoresTime) {
    back_->Register("MenuScene", 1, Press("menu"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    back_->Register("ShopPanel", 0, Press("shop"));
    EXPECT_EQ(engine::Time::timeScale, 0);
    back_->OnBackKey();
    EXPECT_EQ(pressed_, std::vector<std::string>{"shop"});
    back_->UnRegister("ShopPanel");
    EXPECT_EQ(engine::Time::timeScale, 1);
    back_->OnBackKey();
    EXPECT_EQ(pressed_, (std::vector<std::string>{"shop", "menu"}));
}

// A press searches from the top down for the first entry with a callback. With callbacks on 0 and
// 1 but not on 2, it passes over 2, runs 1 and never gets to 0. With no callback at all, or an
// empty stack, nothing happens.
TEST_F(BackKeyManagerTest, PressSkipsEntriesWithoutCallbackAndRunsOnlyOne) {
    struct Case {
        std::vector<bool> withCallback;  // bottom to top
        std::vector<std::string> expected;
    } cases[] = {
        {{true, false, false}, {"0"}},
        {{true, true, false}, {"1"}},
        {{false, false}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one manager, so entries and presses of the case before must go first.
        back_->backInfos.clear();
        pressed_.clear();
        for (size_t i = 0; i < c.withCallback.size(); ++i) {
            back_->Register("k" + std::to_string(i), 1,
                            c.withCallback[i] ? Press(std::to_string(i)) : nullptr);
        }
        back_->OnBackKey();
        EXPECT_EQ(pressed_, c.expected);
        EXPECT_EQ(back_->backInfos.size(), c.withCallback.size());  // a press pops nothing
    }
}

TEST_F(BackKeyManagerTest, SameKeyTwiceIsLoggedAndRemovedOneAtATime) {
    // Must exist before the duplicate is registered, or the error would not be captured.
    engine::LogCapture log;
    back_->Register("PlayScene", 1, Press("scene"));
    back_->Register("AlertPanel", 0, Press("a1"));
    back_->Register("AlertPanel", 1, Press("a2"));
    EXPECT_TRUE(log.ContainsError("#backInfo:AlertPanel is exist"));
    ASSERT_EQ(back_->backInfos.size(), 3u);
    // The duplicate was logged but still added, and removal takes the upper of the two. Had the
    // lower one gone, the scale would be 1 and the press would give "a2".
    back_->UnRegister("AlertPanel");
    ASSERT_EQ(back_->backInfos.size(), 2u);
    EXPECT_TRUE(back_->ContainKey("AlertPanel"));
    EXPECT_EQ(engine::Time::timeScale, 0);  // the lower AlertPanel entry is on top again
    back_->OnBackKey();
    EXPECT_EQ(pressed_, std::vector<std::string>{"a1"});
}

// With the stack empty there is no entry to take a scale from, so the 0 of the last dialog stays
// in force. Game time runs again only when something sets the scale anew.
TEST_F(BackKeyManagerTest, UnregisteringTheLastEntryKeepsTheScale) {
    back_->Register("SettingPanel", 0, Press("settings"));
    back_->UnRegister("SettingPanel");
    EXPECT_TRUE(back_->backInfos.empty());
    EXPECT_EQ(engine::Time::timeScale, 0);
    back_->UnRegister("Nothing");  // an unknown key changes nothing
    EXPECT_EQ(engine::Time::timeScale, 0);
}

TEST_F(BackKeyManagerTest, HandlerMayUnregisterItselfWhileRunning) {
    back_->Register("MenuScene", 1, Press("menu"));
    // The handler removes its own entry in the middle of the press. That press must still end
    // there without going on to the menu entry now on top, which waits for the second press.
    back_->Register("QuitScript", 0, [this] {
        pressed_.push_back("quit");
        back_->UnRegister("QuitScript");
    });
    back_->OnBackKey();
    back_->OnBackKey();
    EXPECT_EQ(pressed_, (std::vector<std::string>{"quit", "menu"}));
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace game
