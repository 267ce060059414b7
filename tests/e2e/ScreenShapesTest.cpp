// Every scene and dialog of the game on the screen shapes it claims (phones from 16:9 to 21:9,
// 4:3 and 1.44:1 tablets, 1024 x 600): each node a player needs — a button, a toggle, a text
// that says something — lies on the screen and inside whatever clips it, or, in a scroll view,
// can be dragged into view; no two of them lie over each other where neither holds the other
// (a price over a label, an arrow over a card); the menu's four rooms show whole at rest. Run
// in-process on the real start-up, offline, with a returning player's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/HeadlessSession.h"
#include "engine/codec/Uuid.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/monetise/VideoTipsPanel.h"
#include "game/monetise/VungleHelper.h"
#include "game/rewards/FavoGroupFinishPanel.h"
#include "game/rewards/LevelUpPanel.h"
#include "game/rewards/ModifyCountPanel.h"
#include "game/shell/DateTime.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameDataXml.h"
#include "game/shell/SaveDataHelper.h"
#include "game/ui/AlertPanel.h"
#include "game/ui/MessagePanel.h"

namespace {

using engine::Node;
using engine::Rect;

struct Shape {
    int w, h;
};

std::string ShapeName(const ::testing::TestParamInfo<Shape>& p) {
    return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
}

bool Clips(const Node& n) {
    for (const auto& c : n.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        if (auto* cl = dynamic_cast<const engine::Clipper*>(c.get()); cl && cl->clips())
            return true;
    }
    return false;
}

bool Hidden(const Node& n) {
    auto* g = n.GetComponent<engine::CanvasGroup>();
    return g && g->enabled() && g->alpha <= 0;
}

// What a player needs of a node: something to press, or a text that shows something.
bool Needed(const Node& n) {
    if (auto* s = n.GetComponent<engine::Selectable>(); s && s->enabled()) return true;
    auto* t = n.GetComponent<engine::Text>();
    return t && t->enabled() && !t->text.empty() && t->color.a > 0;
}

// The range of t in [0, 1] for which [lo + t d, hi + t d] lies inside [min, max] (empty: lo
// above hi). One pixel of slack.
void Within(float lo, float hi, float d, float min, float max, float& tLo, float& tHi) {
    const float e = 1;
    auto clampT = [&](float need, float at0, float slope, bool atLeast) {
        // at0 + t slope >= need (atLeast) or <= need
        if (std::abs(slope) < 1e-4f) {
            if (atLeast ? at0 < need - e : at0 > need + e) tLo = 1, tHi = 0;
            return;
        }
        const float t = (need - at0) / slope;
        const bool rising = slope > 0;
        if (atLeast == rising)
            tLo = std::max(tLo, t - e / std::abs(slope));
        else
            tHi = std::min(tHi, t + e / std::abs(slope));
    };
    clampT(min, lo, d, true);
    clampT(max, hi, d, false);
}

// One scroll view the walk is inside: how far its content can travel on screen.
struct Scroll {
    const Node* content;
    engine::Vector2 at0, at1;  // the content's screen offset at the two ends, from now
    Rect view;                 // where its content can be seen (view, clips, screen)
};

class Reach {
  public:
    Reach(int w, int h) : screen_{0, 0, static_cast<float>(w), static_cast<float>(h)} {}

    // Paths (from `root`) of the needed nodes that cannot be seen.
    std::vector<std::string> OutOf(Node* root) {
        out_.clear();
        seen_.clear();
        Walk(*root, screen_, std::nullopt, root->name());
        return out_;
    }

    // Texts of the last walk that lie over one another as they are now (what is seen of each,
    // more than a sliver), from different parts of the screen (the root's children: the table
    // and the top bar, the room list and the wheel choice): a price over a label. Within one
    // part its own layout places them (a board's numbers beside their spots).
    std::vector<std::string> Overlaps() const {
        const float sliver = 2;  // pixels: edges that touch, antialiasing
        std::vector<std::string> out;
        for (size_t i = 0; i < seen_.size(); ++i)
            for (size_t j = i + 1; j < seen_.size(); ++j) {
                const Seen& a = seen_[i];
                const Seen& b = seen_[j];
                if (!a.text || !b.text || Part(a.path) == Part(b.path)) continue;
                const Rect both = Rect::Intersect(a.rect, b.rect);
                if (both.width > sliver && both.height > sliver)
                    out.push_back(a.path + " over " + b.path);
            }
        return out;
    }

  private:
    void Walk(Node& n, Rect clip, std::optional<Scroll> scroll, const std::string& path) {
        if (!n.activeSelf() || n.destroyed() || Hidden(n)) return;
        // The achievement banner rests above the screen and slides down to announce.
        if (n.name() == "AchieveFinishBanner") return;
        if (scroll && &n == scroll->content) scroll->view = clip;  // seen through its view
        if (Needed(n)) Check(n, clip, scroll, path);
        Rect inner = clip;
        if (Clips(n)) inner = Rect::Intersect(clip, n.rect().ScreenRect());
        std::optional<Scroll> within = scroll;
        if (auto* sr = n.GetComponent<engine::ScrollRect>(); sr && sr->enabled() && sr->content)
            within = Measure(*sr);
        for (const auto& child : n.children())
            Walk(*child, inner, within, path + "/" + child->name());
    }

    // The content at both ends of the scroll axes, measured by moving it there and back.
    static Scroll Measure(engine::ScrollRect& sr) {
        Node* c = sr.content;
        const engine::Vector2 now = sr.normalizedPosition();
        const engine::Vector2 here = c->rect().ScreenRect().min();
        auto at = [&](engine::Vector2 n) {
            sr.SetNormalizedPosition(n);
            return c->rect().ScreenRect().min() - here;
        };
        const engine::Vector2 lo{sr.horizontal ? 0.f : now.x, sr.vertical ? 0.f : now.y};
        const engine::Vector2 hi{sr.horizontal ? 1.f : now.x, sr.vertical ? 1.f : now.y};
        Scroll s{c, at(lo), at(hi), {}};
        sr.SetNormalizedPosition(now);
        return s;
    }

    void Check(Node& n, const Rect& clip, const std::optional<Scroll>& scroll,
               const std::string& path) {
        const Rect r = n.rect().ScreenRect();
        if (r.width <= 0 || r.height <= 0) return;
        if (const Rect now = Rect::Intersect(r, clip); now.width > 0 && now.height > 0)
            seen_.push_back({now, path, Shows(n)});
        const bool inContent = scroll && IsUnder(n, *scroll->content);
        // Off the content's travel a node is where it is; on it, it moves from at0 to at1.
        const engine::Vector2 a = inContent ? scroll->at0 : engine::Vector2{0, 0};
        const engine::Vector2 d = inContent ? scroll->at1 - scroll->at0 : engine::Vector2{0, 0};
        const Rect seen = inContent ? scroll->view : clip;
        float tLo = 0, tHi = 1;
        Within(r.x + a.x, r.xMax() + a.x, d.x, seen.x, seen.xMax(), tLo, tHi);
        Within(r.y + a.y, r.yMax() + a.y, d.y, seen.y, seen.yMax(), tLo, tHi);
        if (tLo > tHi)
            out_.push_back(path + " at " + std::to_string(int(r.x)) + "," +
                           std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
                           std::to_string(int(r.height)) + (inContent ? " (scrolled)" : ""));
    }

    static bool IsUnder(const Node& n, const Node& ancestor) {
        for (const Node* p = &n; p; p = p->parent())
            if (p == &ancestor) return true;
        return false;
    }

    struct Seen {
        Rect rect;  // what is seen of it now: its rectangle within its clips
        std::string path;
        bool text;  // a text that shows something
    };

    static bool Shows(const Node& n) {
        auto* t = n.GetComponent<engine::Text>();
        return t && t->enabled() && !t->text.empty() && t->color.a > 0;
    }

    // The part of the screen a path lies in: the root and its child.
    static std::string Part(const std::string& path) {
        const size_t first = path.find('/');
        return first == std::string::npos ? path : path.substr(0, path.find('/', first + 1));
    }

    Rect screen_;
    std::vector<std::string> out_;
    std::vector<Seen> seen_;
};

// The real game started in-process on a screen of the shape under test, offline, for a
// returning player with two achievements to claim.
class ScreenShapes : public ::testing::TestWithParam<Shape> {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("p38-shapes-" + engine::NewUuidV4());
        std::filesystem::create_directories(folder_);
        ::setenv("P38_TimeUrl", "", 1);
        ::setenv("P38_ConfigBaseUrl", "", 1);
        const char* assets = std::getenv("P38_ASSETS");
        ASSERT_NE(assets, nullptr);
        session_ = std::make_unique<engine::HeadlessSession>(GetParam().w, GetParam().h, assets);
        engine::SetKeyValueStore(engine::SqliteKeyValueStore::OpenInFolder(folder_));
        game::GameData record = game::GameData::NewRecord(game::DateTime::DeviceLocalNow());
        record.TutorialIndex = 23;
        record.PlayerChip = 5000000;
        record.PlayerLevel = 30;
        record.Version = 120;
        ASSERT_TRUE(game::SaveDataHelper::SaveData(game::GameDataManager::DataKey, record));
        game::GameDataManager::GameData.reset();
        ASSERT_TRUE(engine::SceneManager::Load("SplashScene"));
        ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == "MenuScene"; }));
        session_->Wait(1);
        // Two finished steps the achievements dialog sorts first.
        for (size_t i : {5u, 12u}) {
            auto& a = game::GameDataManager::GameData->AchieveCompleteInfoList.at(i);
            a.FinishStep = 1;
            a.FinishCount = 1000;
        }
    }
    void TearDown() override {
        engine::World::SendApplicationQuit();
        session_.reset();
        engine::SetKeyValueStore(nullptr);
        game::GameDataManager::GameData.reset();
        ::unsetenv("P38_TimeUrl");
        ::unsetenv("P38_ConfigBaseUrl");
        std::filesystem::remove_all(folder_);
    }

    bool Until(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i)
            session_->Frames(1);
        return done();
    }

    // What cannot be seen of `root` (a scene's canvas or a dialog), after its entrance, and
    // what lies over something else.
    std::vector<std::string> Unseen(Node* root) {
        Reach reach(GetParam().w, GetParam().h);
        std::vector<std::string> out = reach.OutOf(root);
        for (std::string& o : reach.Overlaps())
            out.push_back(std::move(o));
        return out;
    }

    struct Dialog {
        const char* path;  // under Prefabs/UI/
        bool topLevel;     // opened with a canvas of its own, not under "Canvas"
        std::function<void(Node*)> init;
    };

    // Opens each dialog over the scene in turn, lets it come in and checks it; closes it.
    void CheckDialogs(const std::vector<Dialog>& dialogs) {
        for (const Dialog& d : dialogs) {
            SCOPED_TRACE(d.path);
            Node* parent = d.topLevel ? nullptr : engine::World::Find("Canvas");
            Node* dialog =
                engine::Resources::LoadLayout(std::string("Prefabs/UI/") + d.path, parent);
            ASSERT_NE(dialog, nullptr);
            if (d.init) d.init(dialog);
            session_->Wait(2.5);  // slides and zooms in
            EXPECT_EQ(Unseen(dialog), std::vector<std::string>{});
            engine::Destroy(dialog);
            engine::Time::timeScale = 1;
            session_->Frames(2);
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::HeadlessSession> session_;
};

TEST_P(ScreenShapes, TheMenuAndItsDialogsAreInReach) {
    Node* canvas = engine::World::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(Unseen(canvas), std::vector<std::string>{}) << "the menu";
    CheckDialogs({
        {"AchievementPanel", true, nullptr},
        {"FavoPanel", true, nullptr},
        {"SettingPanel", false, nullptr},
        {"ShopPanel", false, nullptr},
        {"MoreGamePanel", false, nullptr},
        {"QuitPanel", false, nullptr},
        {"RateUsPanel", false, nullptr},
        {"LevelTipPanel", false, nullptr},
        {"FBNativePanel", false, nullptr},
        {"AlertPanel", false, [](Node* n) { n->GetComponent<game::AlertPanel>()->Init(0); }},
        {"MessagePanel", false,
         [](Node* n) {
             n->GetComponent<game::MessagePanel>()->Init(
                 "Thank you! Your chips have been added to your balance.");
         }},
        {"ModifyCountPanel", false,
         [](Node* n) { n->GetComponent<game::ModifyCountPanel>()->Init(0); }},
        {"FavoGroupFinishPanel", false,
         [](Node* n) { n->GetComponent<game::FavoGroupFinishPanel>()->Init(0); }},
        {"VideoTipsPanel", false,
         [](Node* n) {
             n->GetComponent<game::VideoTipsPanel>()->Init(game::VideoTipStatus::WatchAll, {},
                                                           game::VideoSource::Menu);
         }},
    });
}

TEST_P(ScreenShapes, TheTableAndItsDialogsAreInReach) {
    ASSERT_TRUE(session_->Tap("Canvas/RoomItems/Viewport/Content/Room0"));
    ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == "PlayScene"; }));
    // The video button comes down into the top bar once a video can be shown.
    ASSERT_TRUE(Until([] { return game::VungleHelper::Instance->Playable(); }));
    session_->Wait(2);
    Node* canvas = engine::World::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(Unseen(canvas), std::vector<std::string>{}) << "the table";
    CheckDialogs({
        {"HistoryPanel", false, nullptr},
        {"PayTablePanel", false, nullptr},
        {"AutoplayPanel", false, nullptr},
        {"FavouritesPanel", false, nullptr},
        {"FavoBoxPanel", false, nullptr},
    });
}

TEST_P(ScreenShapes, TheTutorialIsInReach) {
    ASSERT_TRUE(engine::SceneManager::Load("TutorialScene"));
    ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == "TutorialScene"; }));
    session_->Wait(2);
    Node* canvas = engine::World::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->Find("TutorialPanel"), nullptr);
    // (Its guide's card lies over the table on purpose: only what cannot be seen counts.)
    EXPECT_EQ(Reach(GetParam().w, GetParam().h).OutOf(canvas), std::vector<std::string>{})
        << "the tutorial's first step";
}

// The four rooms show whole in the list's view at rest, clear of its arrow: on 16:9, 18.5:9
// and the tablets the fourth was cut by the view's right edge, with the arrow over it.
TEST_P(ScreenShapes, TheFourRoomsShowWholeInTheMenu) {
    engine::UiPass::Layout();
    Node* view = engine::World::Find("Canvas/RoomItems/Viewport");
    Node* arrow = engine::World::Find("Canvas/RoomItems/moreRight");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(arrow, nullptr);
    const Rect v = view->rect().ScreenRect();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Node* room =
            engine::World::Find("Canvas/RoomItems/Viewport/Content/Room" + std::to_string(i));
        ASSERT_NE(room, nullptr);
        const Rect r = room->rect().ScreenRect();
        EXPECT_GE(r.x, v.x);
        EXPECT_LE(r.xMax(), v.xMax());
        EXPECT_GE(r.y, v.y);
        EXPECT_LE(r.yMax(), v.yMax());
        if (arrow->activeInHierarchy()) {
            EXPECT_LE(r.xMax(), arrow->rect().ScreenRect().x);
        }
    }
}

// The old fault: on a 19.5:9 phone the achievements dialog opened with its claimable cards
// off the left edge, where no drag brought them back. The first card is claimable, on screen,
// and its claim pays.
TEST_P(ScreenShapes, AClaimableAchievementIsReachedAndClaimed) {
    ASSERT_TRUE(session_->Tap("Canvas/AchieveController"));
    session_->Wait(2);
    const std::string claim = "AchievementPanel/Items/Viewport/Content/Item0/UnCompleteGo/RewardGo";
    Node* button = engine::World::Find(claim);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy()) << "the claimable ones come first";
    const Rect r = button->rect().ScreenRect();
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.xMax(), GetParam().w);
    const int64_t before = game::GameDataManager::GameData->PlayerChip;
    ASSERT_TRUE(session_->Tap(claim));
    session_->Wait(1);
    EXPECT_GT(game::GameDataManager::GameData->PlayerChip, before);
    EXPECT_EQ(game::GameDataManager::GameData->AchieveCompleteInfoList.at(5).RewardStep, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes,
                         ::testing::Values(Shape{2340, 1080}, Shape{2220, 1080}, Shape{2520, 1080},
                                           Shape{1280, 720}, Shape{2048, 1536}, Shape{1024, 768},
                                           Shape{2360, 1640}, Shape{2048, 1200}),
                         ShapeName);

}  // namespace
