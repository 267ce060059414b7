// The Fairness page over a table: the seeds wait while the wheel turns (field and reveal
// greyed, a change refused), text that is no seed is refused, and each revealed pair is marked
// by the game's own check, a pair that does not hold said so.
#include <gtest/gtest.h>

#include "TableSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/table/FairnessPanel.h"

namespace {

class FairnessPanelTest : public p38test::TableTest {
  protected:
    engine::Text* PageText(const std::string& path) {
        engine::Node* n = engine::World::Find("Canvas/FairnessPanel/panel/" + path);
        return n ? n->GetComponent<engine::Text>() : nullptr;
    }
    std::string Shown(const std::string& path) {
        engine::Text* t = PageText(path);
        return t ? t->text : "(no text at " + path + ")";
    }
};

TEST_F(FairnessPanelTest, SeedsWaitForTheSpinAndEachRevealedPairShowsTheGamesCheck) {
    game::GameData& r = record();
    for (int i = 0; i < 3; ++i)
        game::FairSeeds::Draw(r, 38);
    game::FairSeeds::Reveal(r);
    game::FairSeeds::Draw(r, 38);
    game::FairSeeds::Reveal(r);
    r.RevealedSeedPairList.back().Results[0] = (r.RevealedSeedPairList.back().Results[0] + 1) % 38;

    PickChip(3);
    TapSpot("red");
    Spin();  // drawn from the pair: the wheel turns
    ASSERT_TRUE(table_->Round.startRoll);
    auto* page = game::DialogPanel::Open<game::FairnessPanel>(game::FairnessPanel::Path);
    ASSERT_NE(page, nullptr);
    session_->Frames(2);
    const game::SeedPair during = *r.FairSeedPair;
    EXPECT_EQ(during.Nonce(), 1);
    EXPECT_FALSE(page->RevealButton->interactable);
    EXPECT_FALSE(page->ClientSeedField->interactable);
    EXPECT_EQ(Shown("status"), "The wheel is turning: seeds can change once the spin has ended.");
    page->OnReveal();
    page->OnClientSeed("mine");
    EXPECT_EQ(*r.FairSeedPair, during);
    EXPECT_EQ(page->ClientSeedField->text, during.ClientSeed);

    // Newest first: the spoilt pair, then the one that holds.
    EXPECT_EQ(Shown("list/viewport/content/pair0/title"), "Pair 2 · spins: 1 · pockets: 38");
    EXPECT_EQ(Shown("list/viewport/content/pair0/check").rfind("Does not check: nonce 0 gave", 0),
              0u)
        << Shown("list/viewport/content/pair0/check");
    EXPECT_EQ(Shown("list/viewport/content/pair1/check"), "Checked by the game");
    EXPECT_NE(PageText("list/viewport/content/pair0/check")->color,
              PageText("list/viewport/content/pair1/check")->color);
    EXPECT_FALSE(engine::World::Find("Canvas/FairnessPanel/panel/list/empty")->activeSelf());

    RunRound();
    EXPECT_TRUE(page->RevealButton->interactable);
    EXPECT_TRUE(page->ClientSeedField->interactable);
    page->OnClientSeed("  \t ");
    EXPECT_EQ(*r.FairSeedPair, during);
    EXPECT_EQ(Shown("status"), "That is not a client seed: type 1 to 32 characters.");
    page->OnClientSeed("mine");
    EXPECT_EQ(r.FairSeedPair->ClientSeed, "mine");
    EXPECT_EQ(r.FairSeedPair->Nonce(), 0);
    ASSERT_EQ(r.RevealedSeedPairList.size(), 3u);
    EXPECT_EQ(r.RevealedSeedPairList.back().ServerSeed, during.ServerSeed);
    EXPECT_EQ(Shown("list/viewport/content/pair0/check"), "Checked by the game");
    EXPECT_NE(Shown("status").find(during.ServerSeed), std::string::npos);
    // The commitment shown is the new pair's, never its server seed.
    const std::string& commitment = r.FairSeedPair->Commitment;
    EXPECT_EQ(Shown("commitment/line0") + Shown("commitment/line1"), commitment);
    EXPECT_EQ(Shown("nonce"), "Nonce: 0 (spins with this seed pair)");
}

}  // namespace
