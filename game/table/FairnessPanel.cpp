/*
 * Shows the seed pair in play and the pairs already revealed, and lets the player reveal the
 * current pair or set another client seed while no round is running. The two actions that can end
 * a pair save the record first and then redraw from it through Refresh. Refresh resets the status
 * line to the hint, so a message about an outcome has to be written after it. The locked_ flag
 * follows the table's startRoll and decides whether the reveal button and the seed field take
 * input.
 */
#include "game/table/FairnessPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/progress/SaveService.h"
#include "game/rules/SeedPair.h"
#include "game/rules/Wheel.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataManager.h"
#include "game/table/BasePlayerScene.h"

namespace game {

P38_REGISTER_COMPONENT(FairnessPanel);

namespace {

constexpr engine::Color kChecked{94, 224, 122, 255};
constexpr engine::Color kNotChecked{255, 107, 107, 255};
// Results a row shows before "…"; the whole list is for p38-config fairness --list.
constexpr size_t kShownResults = 16;

// Line `line` of 64 hex characters shown as two lines of 32.
std::string HexLine(const std::string& hex, size_t line) {
    return hex.substr(std::min(line * 32, hex.size()), 32);
}

std::string ResultsText(const SeedPair& pair) {
    std::string out;
    const size_t shown = std::min(pair.Results.size(), kShownResults);
    for (size_t i = 0; i < shown; ++i) {
        if (!out.empty()) out += ' ';
        out += NumText(pair.Results[i]);
    }
    // 20 results give 16 numbers and the ellipsis; exactly 16 give no ellipsis.
    if (shown < pair.Results.size()) out += " \xE2\x80\xA6";
    return out;
}

// A missing row, child or Text component gives nullptr.
engine::Text* TextAt(engine::Node* row, const char* name) {
    engine::Node* n = row ? row->Find(name) : nullptr;
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Without a table scene no round can be running, so the answer is false.
bool FairnessPanel::SpinUnderWay() {
    return BasePlayerScene::Instance && BasePlayerScene::Instance->Round.startRoll;
}

void FairnessPanel::Awake() {
    DialogPanel::Awake();
    // The template only serves to be copied; FillRows makes each copy active itself.
    if (RowTemplate) RowTemplate->SetActive(false);
    if (ClientSeedField) ClientSeedField->characterLimit = static_cast<int>(kClientSeedMax);
    if (RecipeView) RecipeView->SetActive(false);
    // Set before Refresh, which passes it on to ShowLocked.
    locked_ = SpinUnderWay();
    Refresh();
    if (locked_) SetLabel(StatusText, "Fairness.SpinUnderWay");
}

void FairnessPanel::Update() {
    // The round in flight ends (or one starts) while the page is up.
    if (SpinUnderWay() != locked_) {
        // Flipped only when the two differ, so the labels and rows are not rebuilt every frame.
        locked_ = !locked_;
        ShowLocked(locked_);
        SetLabel(StatusText, locked_ ? "Fairness.SpinUnderWay" : "Fairness.Hint");
        // After a round the record may hold a new result, so the nonce and the rows are read
        // again.
        if (!locked_) Refresh();
    }
}

void FairnessPanel::OnClick(int index) {
    PlayClick();
    if (index == 0) Close();
}

void FairnessPanel::OnReveal() {
    PlayClick();
    // Asks the table itself, as locked_ catches up only in the next Update.
    if (!GameDataManager::GameData || SpinUnderWay()) return;
    const SeedPair ended = FairSeeds::Reveal(*GameDataManager::GameData);
    SaveService::TrySaveData();
    ShowRevealed(ended);
}

void FairnessPanel::OnClientSeed(std::string typed) {
    if (!GameDataManager::GameData) return;
    GameData& record = *GameDataManager::GameData;
    if (SpinUnderWay()) {
        // Refresh also writes the hint, so the refusal comes after it. A field that still has the
        // focus keeps what was typed.
        Refresh();  // puts the seed in play back in the field
        SetLabel(StatusText, "Fairness.SpinUnderWay");
        return;
    }
    const auto ended = FairSeeds::SetClientSeed(record, typed);
    if (!ended) {
        // The same seed, or nothing that could be one: the seed in play stays.
        Refresh();
        // Tells the two cases apart: text that cannot be a seed gets the refusal, while the seed
        // already in play leaves just the hint.
        if (!CleanClientSeed(typed)) SetLabel(StatusText, "Fairness.SeedRefused");
        return;
    }
    SaveService::TrySaveData();
    ShowRevealed(*ended);
    // Replaces the message ShowRevealed has just written, so that the player reads that the seed
    // was changed.
    SetLabel(StatusText, "Fairness.SeedChanged", {ended->ServerSeed});
}

void FairnessPanel::OnToggleRecipe() {
    PlayClick();
    recipe_ = !recipe_;
    // One of the two views is up at a time, and the button's caption names the other one.
    if (ListView) ListView->SetActive(!recipe_);
    if (RecipeView) RecipeView->SetActive(recipe_);
    SetLabel(ToggleText, recipe_ ? "Fairness.ShowPairs" : "Fairness.HowToCheck");
}

void FairnessPanel::ShowRevealed(const SeedPair& ended) {
    Refresh();
    // A pair that ended before any spin used it has no results and gets its own message.
    SetLabel(StatusText, ended.Results.empty() ? "Fairness.RevealedUnused" : "Fairness.Revealed",
             {ended.ServerSeed});
}

void FairnessPanel::ShowLocked(bool locked) {
    if (RevealButton) RevealButton->SetInteractable(!locked);
    if (ClientSeedField) {
        // Typing ends when a round starts, before the field is made unusable.
        if (locked && ClientSeedField->isFocused()) ClientSeedField->DeactivateInputField();
        ClientSeedField->SetInteractable(!locked);
    }
}

void FairnessPanel::Refresh() {
    ShowLocked(locked_);
    SetLabel(StatusText, "Fairness.Hint");
    if (!GameDataManager::GameData) return;
    const SeedPair& current = FairSeeds::Current(*GameDataManager::GameData);
    // The commitment is spread over the text lines, 32 characters each: characters 0 to 31, then
    // 32 to 63. Lines beyond its end are emptied.
    for (size_t line = 0; line < CommitmentTextList.size(); ++line)
        SetPlain(CommitmentTextList[line],
                 current.Commitment.substr(std::min(line * 32, current.Commitment.size()), 32));
    // A refresh while the player is typing must not wipe the text. The write sends no notice, so
    // it is not taken for an edit.
    if (ClientSeedField && !ClientSeedField->isFocused())
        ClientSeedField->SetTextWithoutNotify(current.ClientSeed);
    SetLabel(NonceText, "Fairness.NonceValue", {std::to_string(current.Nonce())});
    FillRows();
}

// Expects GameData to be set; Refresh returns before this call when it is not.
void FairnessPanel::FillRows() {
    for (engine::Node* row : rows_)
        engine::Destroy(row);
    // The destroyed rows must leave the list at once: its size gives the new rows their names and
    // numbers.
    rows_.clear();
    const std::vector<SeedPair>& pairs = GameDataManager::GameData->RevealedSeedPairList;
    if (EmptyText) EmptyText->SetActive(pairs.empty());
    if (!Content || !RowTemplate) return;
    float y = 0;
    // From the back, so the pair added last stands at the top.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        const SeedPair& pair = *it;
        engine::Node* row = engine::Instantiate(*RowTemplate, Content);
        row->SetName("pair" + std::to_string(rows_.size()));
        row->SetActive(true);
        // Each row is placed by its middle: with RowHeight 80 the first is at -40 and the second
        // at -120.
        row->rect().anchoredPosition = {0, -y - RowHeight / 2};
        y += RowHeight;
        rows_.push_back(row);
        // The row is already in rows_ here, hence the + 1: of 3 pairs the first row shows 3 - 1 +
        // 1 = 3 and the last shows 1, so a pair keeps its number when newer ones are added.
        SetLabel(TextAt(row, "title"), "Fairness.PairTitle",
                 {std::to_string(pairs.size() - rows_.size() + 1),
                  std::to_string(pair.Results.size()), std::to_string(pair.Pockets)});
        SetLabel(TextAt(row, "client"), "Fairness.PairClient", {pair.ClientSeed});
        SetPlain(TextAt(row, "seed0"), HexLine(pair.ServerSeed, 0));
        SetPlain(TextAt(row, "seed1"), HexLine(pair.ServerSeed, 1));
        SetLabel(TextAt(row, "results"), "Fairness.Results", {ResultsText(pair)});
        engine::Text* check = TextAt(row, "check");
        // Checked anew for every row on each fill; an empty answer means the pair passed,
        // otherwise it holds the reason shown.
        const auto problem = FairSeeds::Problem(pair);
        if (problem)
            SetLabel(check, "Fairness.NotChecked", {*problem});
        else
            SetLabel(check, "Fairness.Checked");
        if (check) check->color = problem ? kNotChecked : kChecked;
    }
    // As high as its rows together: 160 for two rows of 80, and 0 when there are none.
    Content->rect().sizeDelta.y = y;
}

void FairnessPanel::Fields(engine::FieldTable& f) {
    f.Add("CommitmentTextList", &FairnessPanel::CommitmentTextList);
    f.Add("ClientSeedField", &FairnessPanel::ClientSeedField);
    f.Add("NonceText", &FairnessPanel::NonceText);
    f.Add("RevealButton", &FairnessPanel::RevealButton);
    f.Add("StatusText", &FairnessPanel::StatusText);
    f.Add("ListView", &FairnessPanel::ListView);
    f.Add("RecipeView", &FairnessPanel::RecipeView);
    f.Add("ToggleText", &FairnessPanel::ToggleText);
    f.Add("Content", &FairnessPanel::Content);
    f.Add("RowTemplate", &FairnessPanel::RowTemplate);
    f.Add("EmptyText", &FairnessPanel::EmptyText);
    f.Add("RowHeight", &FairnessPanel::RowHeight);
    f.Method("OnClick", &FairnessPanel::OnClick);
    f.Method("BackKeyPressed", &FairnessPanel::BackKeyPressed);
    f.Method("OnReveal", &FairnessPanel::OnReveal);
    f.Method("OnClientSeed", &FairnessPanel::OnClientSeed);
    f.Method("OnToggleRecipe", &FairnessPanel::OnToggleRecipe);
}

}  // namespace game
