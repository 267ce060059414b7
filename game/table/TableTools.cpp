/*
 * Runs the table's helper buttons: taking back a chip, doubling the bets, and a track panel that
 * bets on a wheel number with its neighbours. The bets themselves are changed by the current
 * table's Bets, reached through BasePlayerScene::Instance and checked for null at each use. Update
 * polls the round and the bets every frame, so button looks, the panel and the back key follow the
 * table's state without being notified.
 */
#include "game/table/TableTools.h"

#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/ButtonLook.h"
#include "game/table/Racetrack.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BackKeyManager.h"

namespace game {

P38_REGISTER_COMPONENT(TableTools);

void TableTools::Fields(engine::FieldTable& f) {
    f.Add("SelectedSprite", &TableTools::SelectedSprite);
    f.Add("IdleSprite", &TableTools::IdleSprite);
    f.Add("neighbours", &TableTools::neighbours);
    f.Method("OnUndo", &TableTools::OnUndo);
    f.Method("OnDouble", &TableTools::OnDouble);
    f.Method("OnTrack", &TableTools::OnTrack);
    f.Method("OnTrackNumber", &TableTools::OnTrackNumber);
    f.Method("OnNeighbours", &TableTools::OnNeighbours);
}

namespace {

// Null for a missing node as well as for a node without a Button, so the result of a failed Find
// can be passed straight in.
engine::Button* ButtonOf(engine::Node* n) {
    return n ? n->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void TableTools::Awake() {
    track_ = node()->Find("track");
    undo_ = ButtonOf(node()->Find("undoBtn"));
    double_ = ButtonOf(node()->Find("doubleBtn"));
    // A value set outside the range falls back to 2 before the choice is first drawn.
    if (neighbours < kMinNeighbours || neighbours > kMaxNeighbours) neighbours = 2;
    ShowNeighbourChoice();
}

void TableTools::Update() {
    // The wheel lies under the track: it must be seen while it turns.
    BasePlayerScene* table = BasePlayerScene::Instance;
    if (table && table->Round.startRoll && trackOpen()) track_->SetActive(false);
    // The buttons look as their actions would be answered.
    SetButtonLook(undo_, table && table->Bets.CanUndo());
    // Doubling adds as much as already lies on the table: with 300 staked, the rule is asked about
    // 300 more.
    SetButtonLook(double_, table && table->Bets.PlacementFor(table->Bets.UserTotalBetMoney) ==
                                        Placement::Allowed);
    // However the track opened or closed, the back key follows it.
    ListenToBackKey(trackOpen());
}

// The registered callback captures this object, so it has to be removed before the object goes.
void TableTools::OnDestroy() {
    ListenToBackKey(false);
}

// Called every frame, but only a change reaches the manager. While no manager exists backKey_
// stays as it was, so a later frame tries again.
void TableTools::ListenToBackKey(bool on) {
    if (on == backKey_ || BackKeyManager::Instance == nullptr) return;
    backKey_ = on;
    if (on)
        BackKeyManager::Instance->Register("TableTools", 1, [this] {
            // Only hides the panel; the next Update sees it closed and unregisters the key.
            if (trackOpen()) track_->SetActive(false);
        });
    else
        BackKeyManager::Instance->UnRegister("TableTools");
}

bool TableTools::trackOpen() const {
    return track_ && track_->activeSelf();
}

void TableTools::OnUndo() {
    if (BasePlayerScene::Instance) BasePlayerScene::Instance->Bets.UndoLastChip();
}

void TableTools::OnDouble() {
    if (BasePlayerScene::Instance) BasePlayerScene::Instance->Bets.DoubleBets();
}

void TableTools::OnTrack() {
    BasePlayerScene* table = BasePlayerScene::Instance;
    if (track_ == nullptr || (table && table->Round.startRoll)) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    track_->SetActive(!track_->activeSelf());
}

void TableTools::OnTrackNumber(int num) {
    BasePlayerScene* table = BasePlayerScene::Instance;
    if (table == nullptr) return;
    const std::vector<std::string> keys = NeighbourKeys(num, neighbours, table->TableWheel());
    // When the chips are not placed, nothing lights up.
    if (!table->Bets.PlaceChips(keys, table->SelectedChip())) return;
    // The covered numbers light on the layout for a moment, as for a tapped spot.
    std::vector<std::string> masks;
    for (const std::string& key : keys) {
        for (const std::string& m : table->CalcClickArea(key))
            masks.push_back(m);
    }
    table->ShowArea(masks);
    StartRoutine(ClearHighlightLater());
}

// The table is looked up again after the wait, since it may have gone meanwhile.
engine::Routine TableTools::ClearHighlightLater() {
    co_await engine::WaitSeconds(0.5);
    if (BasePlayerScene::Instance) BasePlayerScene::Instance->ClearMaskAll();
}

void TableTools::OnNeighbours(int n) {
    // A number out of range is ignored without a click, and the earlier choice stands.
    if (n < kMinNeighbours || n > kMaxNeighbours) return;
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
    neighbours = n;
    ShowNeighbourChoice();
}

// The choices are children of the track named "n" plus their number: with neighbours at 2, "n2"
// gets SelectedSprite and the others IdleSprite. A missing child is skipped.
void TableTools::ShowNeighbourChoice() {
    if (track_ == nullptr) return;
    for (int k = kMinNeighbours; k <= kMaxNeighbours; ++k) {
        engine::Node* b = track_->Find("n" + std::to_string(k));
        engine::Image* img = b ? b->GetComponent<engine::Image>() : nullptr;
        if (img) img->sprite = k == neighbours ? SelectedSprite : IdleSprite;
    }
}

}  // namespace game
