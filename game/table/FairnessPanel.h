#pragma once
// The Fairness page, opened from the statistics dialog ("Prefabs/UI/FairnessPanel"): the
// current seed pair's commitment (never its server seed), the client seed in a text field, the
// nonce, "Reveal and start a new seed", and the revealed pairs, newest first, each checked by
// the game itself (FairSeeds::Problem) and marked so; a second view holds the recipe for
// checking a pair by hand. The client seed and the reveal are taken between spins only: while
// the wheel turns the field and the button are greyed. Every change is saved at once. Game
// time stands still while it is up.
#include <string>
#include <vector>

#include "game/ui/DialogPanel.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace game {

struct SeedPair;

class FairnessPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/FairnessPanel";

    // The commitment's 64 hex characters, 32 on each of two lines.
    std::vector<engine::Text*> CommitmentTextList;
    engine::InputField* ClientSeedField = nullptr;
    engine::Text* NonceText = nullptr;
    engine::Button* RevealButton = nullptr;
    engine::Text* StatusText = nullptr;   // what the last change did, or why none can be made
    engine::Node* ListView = nullptr;     // the revealed pairs
    engine::Node* RecipeView = nullptr;   // how to check a pair
    engine::Text* ToggleText = nullptr;   // the label of the button between the two
    engine::Node* Content = nullptr;      // the list's scrolling content (pivot at its top)
    engine::Node* RowTemplate = nullptr;  // hidden; children title, check, client,
                                          // seed0, seed1, results (Text)
    engine::Node* EmptyText = nullptr;    // shown while no pair has been revealed
    float RowHeight = 124;

    // 0 (and the back key) closes.
    void OnClick(int index);
    void BackKeyPressed() { OnClick(0); }
    // "Reveal and start a new seed".
    void OnReveal();
    // The client seed field's edit has ended with `typed`.
    void OnClientSeed(std::string typed);
    // Between the revealed pairs and the recipe.
    void OnToggleRecipe();

    void Awake() override;
    void Update() override;
    void OnBack() override { BackKeyPressed(); }
    std::string_view BackKey() const override { return "FairnessPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);

    // A spin is under way at the table: seeds wait for the round to end.
    static bool SpinUnderWay();

  private:
    void Refresh();
    void FillRows();
    void ShowLocked(bool locked);
    void ShowRevealed(const SeedPair& ended);
    std::vector<engine::Node*> rows_;
    bool recipe_ = false;
    bool locked_ = false;
};

}  // namespace game
