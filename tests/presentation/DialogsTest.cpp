// The dialogs over a scene: the back key, the game-time scale, the click on every button, and
// what each dialog shows and does.
#include <string>
#include <vector>

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/device/AppQuit.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "game/menu/MoreGameItem.h"
#include "game/menu/MoreGamePanel.h"
#include "game/rewards/FreeBonusClock.h"
#include "game/rewards/ModifyCountPanel.h"
#include "game/rewards/RewardUi.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameHelper.h"
#include "game/shell/PackageManager.h"
#include "game/shell/StartupHooks.h"
#include "game/ui/AlertPanel.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/MessagePanel.h"
#include "game/ui/QuitPanel.h"
#include "game/ui/RateUsPanel.h"
#include "tests/presentation/PresentationFixture.h"

namespace game {
namespace {

// Adds nothing to PresentationTest: the canvas, the back key, the opened links and the Press and
// Frame helpers used below are the fixture's. Hooks and flags set by a test are static, so the
// test that sets one clears it again.
class DialogsTest : public PresentationTest {};

// Both sides of the intersection must be above zero, so a row that ends exactly where the OK
// button begins does not count as covering it.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = engine::Rect::Intersect(a, b);
    return both.width > 0 && both.height > 0;
}

// Opens each of the five dialogs twice, closes it once by the back key and once by its button, and
// expects the same result from both ways: one click, the key gone and the game-time scale back at
// 1.
TEST_F(DialogsTest, EachDialogRegistersItsKeyAndScaleAndTheBackKeyClosesIt) {
    struct Case {
        // The path finds the layout and the key is the name registered for the back key. The two
        // need not match: the quit dialog's node is named QuitPanel but its key is QuitScript.
        std::string path, key;
        // Game-time scale while the dialog is up: 0 stops the game, 1 lets it run on, as it does
        // under a message.
        float scale;
        std::string closeButton;  // under the dialog's root
    } cases[] = {
        {AlertPanel::Path, "AlertPanel", 0, "panel/okBtn"},
        {MessagePanel::Path, "MessagePanel", 1, "panel/okBtn"},
        {QuitPanel::Path, "QuitScript", 0, "quit/stayBtn"},
        {RateUsPanel::Path, "RateUsPanel", 0, "panel/laterBtn"},
        {MoreGamePanel::Path, "MoreGamePanel", 0, "panel/closeBtn"},
    };
    for (const Case& c : cases) {
        for (bool byBackKey : {true, false}) {
            SCOPED_TRACE(c.key + (byBackKey ? " back key" : " button"));
            engine::Node* dialog = DialogPanel::OpenLayout(c.path);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parent(), canvas_);
            // The dialog's key goes on top of the scene's, and the back key is answered by the
            // last one. That is why the scene's own back stays unused while a dialog is open.
            EXPECT_EQ(BackKeys(), (std::vector<std::string>{"PlayScene", c.key}));
            EXPECT_EQ(engine::Time::timeScale, c.scale);
            // Counted after the dialog is open, so that the check below sees just the click made
            // by closing it.
            const int clicks = Clicks();
            if (byBackKey)
                back_->OnBackKey();
            else
                Press(dialog->name() + "/" + c.closeButton);
            EXPECT_EQ(Clicks(), clicks + 1);
            // The key and the scale are checked before the next frame, the canvas after it: the
            // dialog has to let go of both at once, while its node may stay until a frame has run.
            EXPECT_EQ(BackKeys(), std::vector<std::string>{"PlayScene"});
            EXPECT_EQ(engine::Time::timeScale, 1);
            Frame();
            EXPECT_EQ(canvas_->childCount(), 0);
        }
    }
    // Five dialogs were closed by the back key above and none of those presses may have reached
    // the scene.
    EXPECT_EQ(sceneBacks_, 0);
    back_->OnBackKey();  // with no dialog the scene's own back runs
    EXPECT_EQ(sceneBacks_, 1);
}

// Anchors at the parent's corners with zero offsets make the dialog cover its parent at whatever
// size that has. The scale is checked too, since a node can pick up another one when it is put
// under a scaled canvas.
TEST_F(DialogsTest, DialogFillsItsParentAtScaleOne) {
    engine::Node* dialog = DialogPanel::OpenLayout(AlertPanel::Path);
    EXPECT_EQ(dialog->rect().anchorMin, (engine::Vector2{0, 0}));
    EXPECT_EQ(dialog->rect().anchorMax, (engine::Vector2{1, 1}));
    EXPECT_EQ(dialog->rect().offsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(dialog->rect().offsetMax(), (engine::Vector2{0, 0}));
    EXPECT_EQ(dialog->rect().localScale, (engine::Vector3{1, 1, 1}));
}

// Type 0 shows the limits of the room in PlayModeId, type 1 the missing chips with no limit. Rooms
// 0 and 1 have different limits, so a text fixed in the layout would fail one of the first two
// cases.
TEST_F(DialogsTest, AlertShowsTheRoomsLimitsOrTheMissingChips) {
    struct Case {
        int room;
        int type;
        std::string desc, limit;
        bool limitShown;
    } cases[] = {
        {0, 0, "That bet would go over the table limit.", "Table limit: 10-20000", true},
        {1, 0, "That bet would go over the table limit.", "Table limit: 100-250000", true},
        {1, 1, "Not enough chips for that bet. Ways to get more:", "", false},
    };
    for (const Case& c : cases) {
        // The room has to be set before Init, which builds the limit text from it.
        Tombstone::Instance().PlayModeId = c.room;
        auto* alert = DialogPanel::Open<AlertPanel>(AlertPanel::Path);
        ASSERT_NE(alert, nullptr);
        alert->Init(c.type);
        EXPECT_EQ(alert->DescText->text, c.desc);
        // Asks the hierarchy and not just the node itself, so a limit hidden through its parent
        // counts as hidden.
        EXPECT_EQ(alert->BetLimitText->node()->activeInHierarchy(), c.limitShown);
        if (c.limitShown) {
            EXPECT_EQ(alert->BetLimitText->text, c.limit);
        }
        const std::string before = alert->DescText->text;
        alert->Init(7);  // other types change nothing
        EXPECT_EQ(alert->DescText->text, before);
        alert->OnBtnClick(1);  // only clicks
        EXPECT_FALSE(alert->node()->destroyed());
        // Button 0 closes the notice, while button 1 above left it open. The frame after it clears
        // the node away before the next case opens its own.
        alert->OnBtnClick(0);
        Frame();
    }
}

// The not-enough notice lists the ways back there are now, in one dialog that grows with
// them: the shop always, the gift box while it holds chips, the free bonus (ready, or its
// countdown, said but not pressed) while the clock is synchronised.
TEST_F(DialogsTest, NotEnoughChipsOffersTheWaysBackThereAreNow) {
    // The notice reads the record, the clock and the synchronised flag through statics, so the
    // test puts its own in place first. Each case then changes only the values behind them.
    GameDataManager::GameData =
        std::make_unique<GameData>(GameData::NewRecord(DateTime::FromParts(2027, 1, 3, 12)));
    GameData& record = *GameDataManager::GameData;
    DateTime now = DateTime::FromParts(2027, 1, 3, 12);
    bool synced = false;
    // Both hooks capture locals by reference: changing now or synced below is seen at once, and
    // the hooks must be cleared before this test returns.
    StartupHooks::Now = [&] { return now; };
    StartupHooks::ClockSynced = [&] { return synced; };
    const std::string gift =
        "Open the gift box: " + rewards::N0(7 * config_->GiftChipPerSpin) + " chips";
    const std::string ready =
        "Free bonus ready in the lobby: " + rewards::N0(config_->BonusReward) + " chips";
    struct Case {
        int32_t spins;
        bool synced;
        // With -1 the last bonus is set to the 1980 default, so it is long since ready. With 1 it
        // was collected a second ago, which leaves BonusTime - 1 seconds on the countdown.
        int64_t collectedSecondsAgo;  // -1: never
        std::vector<std::string> rows;
        // One entry for each of the rows. The countdown is the one row that is shown but cannot be
        // pressed.
        std::vector<bool> pressable;
    } cases[] = {
        {0, false, -1, {"Visit the shop"}, {true}},
        {7, false, -1, {"Visit the shop", gift}, {true, true}},
        {0, true, -1, {"Visit the shop", ready}, {true, true}},
        {7,
         true,
         1,
         {"Visit the shop", gift,
          "Next free bonus in " +
              FreeBonusClock::Countdown((config_->BonusTime - 1) * DateTime::kTicksPerSecond)},
         {true, true, false}},
    };
    // Carries the panel height from case to case. The cases have 1, 2, 2 and 3 rows, so they must
    // stay ordered by row count; a shorter one added at the end would fail the height check.
    float lastHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.back());
        record.PlayerGift = c.spins;
        synced = c.synced;
        record.LastFreeBonus = c.collectedSecondsAgo < 0
                                   ? DateTime::Default1980()
                                   : now.AddSeconds(-static_cast<double>(c.collectedSecondsAgo));
        auto* alert = DialogPanel::Open<AlertPanel>(AlertPanel::Path);
        ASSERT_NE(alert, nullptr);
        alert->Init(1);
        Frame();
        EXPECT_EQ(alert->TitleText->text, "Out of Chips");
        std::vector<std::string> rows;
        std::vector<bool> pressable;
        // The rows, the OK button and the text are compared as screen rects, so it does not matter
        // that they sit under different parents.
        engine::Node* panel = alert->Offers->parent();
        const engine::Rect ok = panel->FindChild("okBtn")->rect().ScreenRect();
        const engine::Rect desc = alert->DescText->node()->rect().ScreenRect();
        for (int i = 0; i < alert->Offers->childCount(); ++i) {
            engine::Node* row = alert->Offers->GetChild(i);
            // Row nodes without an offer stay in the layout but hidden. They are skipped, so i is
            // the child's index and not a count of the rows shown.
            if (!row->activeInHierarchy()) continue;
            rows.push_back(row->Find("label")->GetComponent<engine::Text>()->text);
            pressable.push_back(row->GetComponent<engine::Button>()->interactable);
            const engine::Rect r = row->rect().ScreenRect();
            EXPECT_FALSE(Overlap(r, ok)) << "row " << i << " covers the OK button";
            EXPECT_FALSE(Overlap(r, desc)) << "row " << i << " covers the text";
            // The intersection equals the row itself only when the row lies wholly inside the
            // panel.
            EXPECT_EQ(engine::Rect::Intersect(panel->rect().ScreenRect(), r), r)
                << "row " << i << " leaves the panel";
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(pressable, c.pressable);
        const float height = panel->rect().ScreenRect().height;
        // Not strictly greater, because the second and third cases both have two rows.
        EXPECT_GE(height, lastHeight) << "the notice grows with its rows";
        lastHeight = height;
        // Runs for the last case alone. The bonus was collected 1 second ago and the clock moves
        // on by 2, so 3 seconds of BonusTime are gone. The countdown is the third row, child 2.
        if (c.collectedSecondsAgo > 0) {  // the countdown goes on while the notice is up
            now = now.AddSeconds(2);
            Frame();
            EXPECT_EQ(alert->Offers->GetChild(2)->Find("label")->GetComponent<engine::Text>()->text,
                      "Next free bonus in " + FreeBonusClock::Countdown((config_->BonusTime - 3) *
                                                                        DateTime::kTicksPerSecond));
        }
        // The first row answers to kFirstOffer, so with three rows the last is kFirstOffer + 2 and
        // this presses kFirstOffer + 3. An index past the rows must leave the notice open.
        alert->OnBtnClick(AlertPanel::kFirstOffer + static_cast<int>(c.rows.size()) - 1 +
                          1);  // no row
        EXPECT_FALSE(alert->node()->destroyed());
        alert->OnBtnClick(0);
        Frame();
    }
    // The shop row closes the notice and opens the shop over the scene.
    auto* alert = DialogPanel::Open<AlertPanel>(AlertPanel::Path);
    // The last case's values still hold here, so three rows are shown. The shop is the first row
    // in each of the cases, which makes row0 the right one to press.
    alert->Init(1);
    Frame();
    Press("AlertPanel/panel/offers/row0");
    Frame();
    EXPECT_EQ(canvas_->FindChild("AlertPanel"), nullptr);
    EXPECT_NE(canvas_->FindChild("ShopPanel"), nullptr);
    // The hooks refer to now and synced, which end with this test, so they may not stay set after
    // it.
    StartupHooks::Now = nullptr;
    StartupHooks::ClockSynced = nullptr;
    GameDataManager::GameData.reset();
}

// An empty button text stands for the default OK. The second Init on the same open dialog shows
// that the texts can be replaced without opening it again.
TEST_F(DialogsTest, MessageShowsTheCallersTextAndOkByDefault) {
    auto* m = DialogPanel::Open<MessagePanel>(MessagePanel::Path);
    m->Init("Purchase failed.", "");
    EXPECT_EQ(m->DescText->text, "Purchase failed.");
    EXPECT_EQ(m->BtnText->text, "OK");
    m->Init("Done", "Great");
    EXPECT_EQ(m->BtnText->text, "Great");
    EXPECT_EQ(engine::Time::timeScale, 1);  // the game runs on under a notice
}

// A dialog prepared ahead (its layout built unwoken and dropped) opens with every picture it
// draws already made: its first frame makes no raster.
TEST_F(DialogsTest, APreparedDialogOpensWithItsPicturesMade) {
    engine::OffscreenRenderer r(engine::Screen::width, engine::Screen::height,
                                engine::Resources::Root());
    // Points the interface pass at a renderer local to this test, before Prepare, so that the
    // prepared pictures land in the cache counted below. The pointer is cleared at the end because
    // r goes away with the test.
    engine::UiPass::renderer = &r;
    auto draw = [&] {
        r.BeginFrame({0, 0, 0, 255});
        engine::UiPass::Draw(r);
        r.EndFrame();
    };
    DialogPanel::Prepare(RateUsPanel::Path);
    EXPECT_EQ(BackKeys(), std::vector<std::string>{"PlayScene"}) << "nothing in it woke";
    Frame();
    EXPECT_EQ(canvas_->childCount(), 0);
    // Draws until the renderer has nothing left to prepare, at most 30 times, so that preparing
    // without end fails the test rather than hanging it.
    for (int i = 0; i < 30 && r.Preparing(); ++i)
        draw();
    const std::size_t made = r.CachedPictureCount();
    // Without this the test could pass with nothing prepared: an unchanged count means something
    // only if pictures were made beforehand.
    EXPECT_GT(made, 2u);
    ASSERT_NE(DialogPanel::Open<RateUsPanel>(RateUsPanel::Path), nullptr);
    draw();
    // An equal count after the first drawn frame means that each picture the dialog needed was
    // already in the cache.
    EXPECT_EQ(r.CachedPictureCount(), made);
    engine::UiPass::renderer = nullptr;
}

// Two rounds of opening and rating. The first shows the chip offer and pays it, which sets
// IsRateUs; the second hides the offer and pays nothing but still opens the store page.
TEST_F(DialogsTest, RatingPaysOnceAndOpensTheStorePageEachTime) {
    const int64_t start = Record().PlayerChip;
    for (int round = 0; round < 2; ++round) {
        auto* rate = DialogPanel::Open<RateUsPanel>(RateUsPanel::Path);
        EXPECT_EQ(rate->freeChip->activeSelf(), round == 0);
        if (round == 0) {
            EXPECT_EQ(rate->FreeChipText->text, "Get 5000 free chips");
        }
        Press("RateUsPanel/panel/rateBtn");
        Frame();
    }
    EXPECT_TRUE(Record().IsRateUs);
    // One reward for two presses. A second payment would give start + 2 * RateUsReward.
    EXPECT_EQ(Record().PlayerChip, start + config_->RateUsReward);
    // Round brackets make a vector of two equal links, one for each round.
    EXPECT_EQ(links_->Opened(), (std::vector<std::string>(2, PackageManager::RateUsUri())));
    EXPECT_EQ(canvas_->childCount(), 0);
}

TEST_F(DialogsTest, FeedbackLeavesTheRatingDialogOpenWithTheSettingsMail) {
    // The record gets both a user-center id and a DataId, so the mail checks below can tell which
    // of the two was written.
    Record().QuorLogin = true;
    Record().QuorId = "100555";
    Record().DataId = "record-guid";
    DialogPanel::OpenLayout(RateUsPanel::Path);
    Press("RateUsPanel/panel/feedbackBtn");
    ASSERT_EQ(links_->Opened().size(), 1u);
    const std::string mail = links_->Opened()[0];
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the link begins with mailto.
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u) << mail;
    EXPECT_EQ(BackKeys().back(), "RateUsPanel");
    EXPECT_FALSE(Record().IsRateUs);
    // The same facts as the settings' contact button: the user-center id, the device country.
    GameHelper::Feedback();
    ASSERT_EQ(links_->Opened().size(), 2u);
    EXPECT_EQ(links_->Opened()[1], mail);
    EXPECT_NE(mail.find("100555"), std::string::npos) << mail;
    EXPECT_EQ(mail.find("record-guid"), std::string::npos) << mail;
    // In percent-encoding %3A is a colon and %20 a space, so the mail carries "Region: : 1 ",
    // where 1 is the country.
    EXPECT_NE(mail.find("Region%3A%20%3A%201%20"), std::string::npos) << mail;
}

// The dialog stops game time, so a hop driven by scaled time would never start. The stars begin
// 0.2 s apart, the first at 0.2 s and the fifth at 1.0 s.
TEST_F(DialogsTest, StarsHopOnRealTimeWhileGameTimeStands) {
    auto* rate = DialogPanel::Open<RateUsPanel>(RateUsPanel::Path);
    ASSERT_EQ(engine::Time::timeScale, 0);
    const float y0 = rate->StarList[0]->rect().localPosition().y;
    Frames(14);  // 0.47 s: the first star is at the top of its hop (0.2 s delay + 0.25 s)
    // After 14 frames the time is 0.47 s, just past the top at 0.45 s, so the height is a little
    // under 50. The tolerance of 8 allows for that.
    EXPECT_NEAR(rate->StarList[0]->rect().localPosition().y, y0 + 50, 8);
    EXPECT_NEAR(rate->StarList[4]->rect().localPosition().y, y0, 0.01);  // starts at 1.0 s
    // 54 frames in all are 1.8 s, well after the last star started at 1.0 s, so each must be back
    // where it began.
    Frames(40);
    for (engine::Node* star : rate->StarList)
        EXPECT_NEAR(star->rect().localPosition().y, y0, 0.01);
}

// First the dialog with no recommendation hook, which must still quit, then two banners: one whose
// picture ships with the game and one whose picture does not exist and so stays hidden.
TEST_F(DialogsTest, QuitDialogWithoutBannerStillQuitsAndWithOneFollowsIt) {
    // The quit request is a global flag. It is cleared before the press, so a request left from
    // elsewhere cannot pass the check, and after it, so it does not leak into later tests.
    engine::ResetQuitRequest();
    auto* quit = DialogPanel::Open<QuitPanel>(QuitPanel::Path);
    EXPECT_FALSE(quit->adFull->activeSelf());
    Press("QuitPanel/quit/quitBtn");
    EXPECT_TRUE(engine::QuitRequested());
    engine::ResetQuitRequest();
    quit->OnBtnClick(0);
    Frame();

    for (std::string picture : {"AD/Full/promo_keno", "AD/Full/no_such_picture"}) {
        // The picture is captured by value because the hook is a static that is called later, when
        // the dialog opens. Its out parameter is the number the dialog keeps in FullRdm, with or
        // without a usable picture.
        QuitPanel::ChooseRecommendation = [picture](int& rdm) -> std::optional<QuitBanner> {
            rdm = 2;
            return QuitBanner{picture, "https://example.com/keno"};
        };
        quit = DialogPanel::Open<QuitPanel>(QuitPanel::Path);
        const bool shipped = picture == "AD/Full/promo_keno";
        EXPECT_EQ(quit->adFull->activeSelf(), shipped) << picture;
        EXPECT_EQ(quit->FullRdm, 2);
        if (shipped) {
            Press("QuitPanel/quit/Btn_Rec");
            EXPECT_EQ(links_->Opened().back(), "https://example.com/keno");
        }
        quit->OnBtnClick(0);
        Frame();
    }
    QuitPanel::ChooseRecommendation = nullptr;
}

// The offset grows negative as the list moves left. The table holds values just before a change as
// well as round ones: -229 is still page 0, -460 and -689 are both page 1, -1150 and -1610 both
// page 2.
TEST_F(DialogsTest, MoreGamesPageOfAnOffset) {
    struct Case {
        float x;
        int page;
    } cases[] = {{0, 0}, {-229, 0}, {-460, 1}, {-689, 1}, {-1150, 2}, {-2070, 3}, {-1610, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(MoreGamePanel::PageOf(c.x), c.page) << c.x;
}

TEST_F(DialogsTest, MoreGamesListsThisStoresGamesWithoutReadingPastThePictures) {
    struct Case {
        bool amazon;
        int games;       // configured entries, all for both stores
        bool dotsShown;  // four or more
    } cases[] = {{false, 3, false}, {false, 6, true}, {true, 4, true}};
    for (const Case& c : cases) {
        // Works on a copy, so the fixture's config_ keeps its own list of games for the next
        // round.
        auto config = std::make_shared<XmlConfig>(*config_);
        config->MoreGameList.clear();
        for (int i = 0; i < c.games; ++i) {
            MoreGameInfo info;
            // Each entry is for both stores, so the number of items is the same in either and only
            // the link tells them apart.
            info.Google = info.Amazon = true;
            info.Name = "Game " + std::to_string(i);
            // Only the first entry names a picture. The others have to fall back on the layout's
            // list by their index.
            info.Icon = i == 0 ? "moregame_keno" : "";
            info.LinkGoogle = "https://example.com/g" + std::to_string(i);
            info.LinkAmazon = "amzn://apps/android?p=a" + std::to_string(i);
            config->MoreGameList.push_back(info);
        }
        // The configuration and the store flag must be in place before the panel opens, since it
        // builds its items while opening.
        XmlConfigManager::Instance()->XmlConfig = config;
        GameDataManager::Instance()->AmazonVisible = c.amazon;
        auto* panel = DialogPanel::Open<MoreGamePanel>(MoreGamePanel::Path);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->ItemCount, c.games);
        EXPECT_EQ(panel->DotParent->activeSelf(), c.dotsShown);
        std::vector<MoreGameItem*> items;
        for (int i = 0; i < c.games; ++i) {
            engine::Node* n = panel->Contect->Find("MoreGameItem" + std::to_string(i));
            ASSERT_NE(n, nullptr) << i;
            items.push_back(n->GetComponent<MoreGameItem>());
            // Items are 280 wide and placed by their middle: item 0 at 140, item 1 at 420, item 2
            // at 700. Three of them give the content width of 840 checked below.
            EXPECT_EQ(n->rect().localPosition().x, 280.f * i + 140) << i;
            EXPECT_EQ(items.back()->GameNameText->text, "Game " + std::to_string(i));
        }
        auto picture = [&](int i) {
            return items[i]->GameBtn->GetComponent<engine::Image>()->sprite;
        };
        EXPECT_EQ(picture(0), "Textures/MoreGame/moregame_keno");  // its own picture
        EXPECT_EQ(picture(1), panel->IconList[1]);                 // the layout's
        // With more games than layout pictures the last index lies past the end of IconList. It
        // must give an empty picture and not a read outside the list.
        if (c.games > static_cast<int>(panel->IconList.size())) {
            EXPECT_EQ(picture(c.games - 1), "");  // none past the layout's list
        }
        EXPECT_EQ(panel->Contect->rect().size().x, 280.f * c.games);
        items[1]->GameBtn->Press();
        EXPECT_EQ(links_->Opened().back(),
                  c.amazon ? "amzn://apps/android?p=a1" : "https://example.com/g1");
        if (c.dotsShown) {
            // -460 is page 1 by the table in the test above, so the front dot has to sit on the
            // second background dot.
            panel->Contect->rect().anchoredPosition = {-460, 0};
            Frame();
            EXPECT_EQ(panel->DotFront->rect().position(), panel->DotBgList[1]->rect().position());
        }
        panel->OnBtnClick(0);
        Frame();
    }
    GameDataManager::Instance()->AmazonVisible = false;
}

// Follows one card through selling, browsing, hiding, showing again and being destroyed. It stays
// the same node throughout, so each step starts from the state the one before left.
TEST_F(DialogsTest, FavoCardSellsSparesDownToOneAndBrowsesItsGroup) {
    // The 1980 date means never found. Item 10 alone gets a real date and three copies.
    Record().FavoFinishList.assign(200, DateTime::Default1980());
    Record().FavoFinishList[10] = DateTime::FromParts(2026, 3, 7);
    Tombstone::Instance().FavoItemList.assign(200, 0);
    Tombstone::Instance().FavoItemList[10] = 3;
    int refreshed = 0;
    ModifyCountPanel::RefreshCollection = [&] { ++refreshed; };
    const int64_t start = Record().PlayerChip;

    ModifyCountPanel* card = ModifyCountPanel::ShowItem(canvas_, 10);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(BackKeys().back(), "ModifyCountPanel");
    EXPECT_EQ(engine::Time::timeScale, 0);
    // 7 March is written day first, as 07/03/2026.
    EXPECT_EQ(card->UnlockText->text, "Found on 07/03/2026");
    EXPECT_EQ(card->CountText->text, "3");
    EXPECT_FALSE(card->PreBtn->node()->activeSelf());  // first of its group
    EXPECT_TRUE(card->NextBtn->node()->activeSelf());
    const int price = config_->StarRewardList[config_->FavoItemList[10].Star].Reward;
    // Three presses on three copies sell only two, since one copy always stays. So the count ends
    // at 1, the chips grow by twice the price and the collection is refreshed twice.
    for (int i = 0; i < 3; ++i)
        Press("ModifyCountPanel/panel/sellBtn");
    EXPECT_EQ(Tombstone::Instance().FavoItemList[10], 1);
    EXPECT_EQ(Record().PlayerChip, start + 2 * price);
    EXPECT_EQ(refreshed, 2);
    EXPECT_FALSE(card->btn_Sell->IsInteractable());
    EXPECT_FALSE(card->lb_Price->node()->activeSelf());
    // With the price hidden the sell label moves to the middle of the button, at height 0.
    EXPECT_EQ(card->lb_Sell->rect().localPosition().y, 0);
    // Calls the handler directly, past the button that is no longer interactable, to show that the
    // handler itself also refuses the last copy.
    card->OnBtnClick(3);  // selling the last copy does nothing
    EXPECT_EQ(Tombstone::Instance().FavoItemList[10], 1);

    ModifyCountPanel::ShowItem(canvas_, 19);  // the same card, the group's tenth item
    EXPECT_EQ(ModifyCountPanel::Instance, card);
    // Groups hold ten items, here 10 to 19. The first has no previous button and the last no next
    // one, so browsing stays within the group.
    EXPECT_FALSE(card->NextBtn->node()->activeSelf());
    EXPECT_TRUE(card->PreBtn->node()->activeSelf());
    EXPECT_FALSE(card->UnlockText->node()->activeSelf());  // never found
    EXPECT_FALSE(card->CountText->node()->activeSelf());
    // Button 2 goes one item back, from 19 to 18.
    card->OnBtnClick(2);
    EXPECT_EQ(card->favoId, 18);
    const std::vector<std::string> keys = BackKeys();
    // Showing another item on the open card must not register its key again; with two entries, one
    // press of the back key would leave one behind.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "ModifyCountPanel"), 1);

    back_->OnBackKey();  // hides, keeps the card
    EXPECT_FALSE(card->node()->activeSelf());
    EXPECT_EQ(BackKeys(), std::vector<std::string>{"PlayScene"});
    EXPECT_EQ(engine::Time::timeScale, 1);
    ModifyCountPanel::ShowItem(canvas_, 11);
    EXPECT_TRUE(card->node()->activeSelf());
    engine::Destroy(canvas_);  // destroyed with its parent: unregisters first
    Frame();
    EXPECT_EQ(BackKeys(), std::vector<std::string>{"PlayScene"});
    EXPECT_EQ(ModifyCountPanel::Instance, nullptr);
    // The hook counts into a local of this test, so it is cleared before that local goes.
    ModifyCountPanel::RefreshCollection = nullptr;
}

}  // namespace
}  // namespace game
