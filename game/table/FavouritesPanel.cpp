/*
 * Runs the drawer in which a player saves the table's bets, places them again, and renames,
 * replaces or deletes them. The handlers work on favourites_, a decoded copy of the current
 * wheel's list in the game record: Load fills it in Awake and at each opening, Store writes it
 * back whole and saves, and Refresh redraws the rows from it. A pending question (ask_, askSlot_)
 * and a running rename (renaming_) change what the rows show and accept. Update shuts the drawer
 * while the wheel turns or the racetrack is up.
 */
#include "game/table/FavouritesPanel.h"
#include "game/progress/SaveService.h"

#include <string>
#include <vector>

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/TrayLabel.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BackKeyManager.h"

namespace game {

P38_REGISTER_COMPONENT(FavouritesPanel);

namespace {

const engine::Color kNameColour{255, 255, 255, 255};
const engine::Color kEmptyColour{150, 160, 150, 255};
const engine::Color kInfoColour{243, 220, 154, 255};
const engine::Color kRefusalColour{255, 150, 130, 255};

const LanguageService& Lang() {
    return LanguageService::Instance();
}

void Click() {
    if (AudioManager::Init) AudioManager::Init->PlayBtnClick();
}

// Lets the result of a Find be passed on unchecked: a null node gives a null Text, which the
// callers test.
engine::Text* TextOf(engine::Node* n) {
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void FavouritesPanel::Fields(engine::FieldTable& f) {
    f.Method("OnToggle", &FavouritesPanel::OnToggle);
    f.Method("OnClose", &FavouritesPanel::OnClose);
    f.Method("OnSave", &FavouritesPanel::OnSave);
    f.Method("OnSlot", &FavouritesPanel::OnSlot);
    f.Method("OnRename", &FavouritesPanel::OnRename);
    f.Method("OnRenamed", &FavouritesPanel::OnRenamed);
    f.Method("OnReplace", &FavouritesPanel::OnReplace);
    f.Method("OnDelete", &FavouritesPanel::OnDelete);
    f.Method("OnConfirm", &FavouritesPanel::OnConfirm);
}

// Read afresh on each call, so a change of language shows in the next automatic name. Names
// already saved are plain text and stay as they were made.
FavouriteWords FavouritesPanel::Words() {
    FavouriteWords w;
    w.Red = Lang().GetFromFile("Common", "Favourites.Red", "Red");
    w.Black = Lang().GetFromFile("Common", "Favourites.Black", "Black");
    w.Even = Lang().GetFromFile("Common", "Favourites.Even", "Even");
    w.Odd = Lang().GetFromFile("Common", "Favourites.Odd", "Odd");
    w.Low = Lang().GetFromFile("Common", "Favourites.Low", "1-18");
    w.High = Lang().GetFromFile("Common", "Favourites.High", "19-36");
    w.Dozen[0] = Lang().GetFromFile("Common", "Favourites.Dozen1", "1st 12");
    w.Dozen[1] = Lang().GetFromFile("Common", "Favourites.Dozen2", "2nd 12");
    w.Dozen[2] = Lang().GetFromFile("Common", "Favourites.Dozen3", "3rd 12");
    w.Column = Lang().GetFromFile("Common", "Favourites.Column", "Col {0}");
    w.Street = Lang().GetFromFile("Common", "Favourites.Street", "St {0}");
    w.Corner = Lang().GetFromFile("Common", "Favourites.Corner", "Cnr {0}");
    w.SixLine = Lang().GetFromFile("Common", "Favourites.SixLine", "Line {0}");
    w.Trio = Lang().GetFromFile("Common", "Favourites.Trio", "Trio {0}");
    w.TopLine = Lang().GetFromFile("Common", "Favourites.TopLine", "Top line");
    return w;
}

// Parts are looked up once here. Any of them may be missing from the layout and is then null,
// which is why the methods below test each one before use.
void FavouritesPanel::Awake() {
    Instance = this;
    button_ = node()->Find("favBtn");
    drawer_ = node()->Find("drawer");
    track_ = engine::World::Find("Canvas/TableParent/Tools/track");
    if (drawer_) {
        status_ = TextOf(drawer_->Find("status"));
        confirm_ = drawer_->Find("confirm");
        confirmText_ = confirm_ ? TextOf(confirm_->Find("text")) : nullptr;
        saveBtn_ = drawer_->Find("saveBtn");
        engine::Node* field = drawer_->Find("field");
        field_ = field ? field->GetComponent<engine::InputField>() : nullptr;
        if (field_) {
            // Keeps typing within the length a stored name may have; OnRenamed still cleans and
            // cuts the text before storing it.
            field_->characterLimit = static_cast<int>(kFavouriteNameMax);
            // What no font of the game draws is left out of the name as it is typed: say why.
            field_->onRefused.AddListener([this] {
                Notice(Lang().GetFromFile("Common", "TextField.Refused",
                                          "Characters the game cannot show were left out."),
                       true);
            });
        }
        drawer_->SetActive(false);
    }
    Load();
}

void FavouritesPanel::OnDestroy() {
    // Another panel may have taken Instance before this one is destroyed, and its pointer must not
    // be cleared.
    if (Instance == this) Instance = nullptr;
    // The registered handler captures this, so it has to go before the object does.
    ListenToBackKey(false);
}

void FavouritesPanel::ListenToBackKey(bool on) {
    // backKey_ tells what was last carried out, so Register and UnRegister stay paired however
    // often OnClose or OnToggle runs. Without a manager it is left unchanged.
    if (on == backKey_ || BackKeyManager::Instance == nullptr) return;
    backKey_ = on;
    // While open, the back key closes the drawer, not the table; the game keeps running.
    if (on)
        BackKeyManager::Instance->Register("FavouritesPanel", 1, [this] { OnClose(); });
    else
        BackKeyManager::Instance->UnRegister("FavouritesPanel");
}

bool FavouritesPanel::open() const {
    return drawer_ && drawer_->activeSelf();
}

void FavouritesPanel::Update() {
    BasePlayerScene* table = BasePlayerScene::Instance;
    const bool spinning = table && table->Round.startRoll;
    if (button_) {
        if (auto* b = button_->GetComponent<engine::Button>()) {
            // Equal values mean the button is in the wrong state: clickable during a spin, or
            // greyed without one. SetInteractable is thus called on a change and not every frame.
            if (b->interactable == spinning) b->SetInteractable(!spinning);
        }
    }
    // The wheel must be seen while it turns; the racetrack, opened after the drawer, wins.
    if (open() && (spinning || (track_ && track_->activeSelf()))) OnClose();
}

void FavouritesPanel::OnToggle() {
    if (drawer_ == nullptr) return;
    BasePlayerScene* table = BasePlayerScene::Instance;
    // A closed drawer stays closed while the wheel turns, but one that is open can still be shut.
    if (!open() && table && table->Round.startRoll) return;
    Click();
    if (open()) {
        OnClose();
        return;
    }
    // Has to happen before the drawer shows, or the next Update would find both open and close the
    // drawer again.
    if (track_) track_->SetActive(false);
    Load();  // the record may have changed on another table
    // A rename cut short by closing leaves the field itself active, since OnRenamed does not hide
    // it then. Hidden here, it does not reappear over a row with the drawer.
    if (field_) field_->node()->SetActive(false);
    drawer_->SetActive(true);
    ListenToBackKey(true);
    EndAsk();
    if (status_) status_->text.clear();
    // Comes last because the rows depend on ask_, which EndAsk has just reset, and on the list
    // loaded above.
    Refresh();
}

void FavouritesPanel::OnClose() {
    // Update, the back key, the button and a placed favourite all lead here, so a call on a closed
    // drawer must do nothing.
    if (drawer_ == nullptr || !open()) return;
    // Hiding the field ends a rename with what was typed.
    drawer_->SetActive(false);
    // Closing drops an open question, which amounts to a no: nothing is changed before OnConfirm.
    EndAsk();
    ListenToBackKey(false);
}

// Without a table scene the American wheel stands in, and StoredList then picks FavouriteBetList.
const Wheel& FavouritesPanel::TableWheel() {
    return BasePlayerScene::Instance ? BasePlayerScene::Instance->TableWheel() : Wheel::American();
}

// Returns a reference into the live record, so Store can assign through it. GameData is
// dereferenced unchecked: callers test it first, as Load and Store do.
std::vector<std::string>& FavouritesPanel::StoredList() {
    GameData& record = *GameDataManager::GameData;
    // Each wheel keeps its own favourites: a single-zero layout has no 00 to bet on.
    return TableWheel().Kind() == WheelKind::European ? record.EuropeanFavouriteBetList
                                                      : record.FavouriteBetList;
}

// With no record the list ends up empty. Items that cannot be decoded go to the log, not to the
// player.
void FavouritesPanel::Load() {
    favourites_.clear();
    if (!GameDataManager::GameData) return;
    std::vector<std::string> warnings;
    favourites_ = DecodeFavouriteList(StoredList(), TableWheel(), &warnings);
    for (const std::string& w : warnings)
        engine::Debugger::Warn("Favourite bets: " + w);
}

// The whole list is written in slot order, so a favourite's position in favourites_ is also its
// position in the record.
void FavouritesPanel::Store() {
    if (!GameDataManager::GameData) return;
    StoredList() = EncodeFavouriteList(favourites_);
    SaveService::TrySaveData();
}

void FavouritesPanel::Refresh() {
    if (drawer_ == nullptr) return;
    for (size_t i = 0; i < kFavouriteSlots; ++i) {
        engine::Node* row = drawer_->Find("slots/slot" + std::to_string(i));
        if (row == nullptr) continue;
        // favourites_ has no gaps, so the filled rows come first and the empty ones follow.
        const bool filled = i < favourites_.size();
        if (engine::Text* name = TextOf(row->Find("name"))) {
            name->text = filled ? favourites_[i].Name
                                : Lang().GetFromFile("Common", "Favourites.Empty", "Empty slot");
            name->color = filled ? kNameColour : kEmptyColour;
            // The row under rename hides its name because the input field lies over it. When no
            // rename runs, renaming_ is -1 and matches no row.
            name->node()->SetActive(static_cast<int>(i) != renaming_);
        }
        if (engine::Text* total = TextOf(row->Find("total")))
            total->text = filled ? TotalBetText(FavouriteTotal(favourites_[i])) : std::string();
        // The row tools vanish while a question is open, so the yes or no can only concern the
        // slot that was asked about.
        for (const char* tool : {"rename", "replace", "del"}) {
            if (engine::Node* b = row->Find(tool)) b->SetActive(filled && ask_ == Ask::None);
        }
    }
}

void FavouritesPanel::Notice(const std::string& text, bool refusal) {
    if (status_ == nullptr) return;
    status_->text = text;
    status_->color = refusal ? kRefusalColour : kInfoColour;
}

// An empty result has already been explained to the player by the notice, so callers simply
// return.
std::vector<UserAction> FavouritesPanel::TableStacks() {
    BasePlayerScene* table = BasePlayerScene::Instance;
    std::vector<UserAction> stacks;
    if (table) stacks = StacksOf(table->Bets.UserActions);
    if (stacks.empty())
        Notice(Lang().GetFromFile("Common", "Favourites.NothingToSave",
                                  "Place chips on the table first, then save them"),
               true);
    return stacks;
}

// Overwrites a used slot and otherwise appends, whatever empty slot was tapped: with two
// favourites, a tap on slot 5 fills index 2.
void FavouritesPanel::SaveInto(size_t slot) {
    std::vector<UserAction> stacks = TableStacks();
    if (stacks.empty()) return;
    // Braced initialisers are evaluated left to right, so the name is made from the stacks before
    // they are moved out. Swapping the two members of FavouriteBet would break this.
    FavouriteBet f{AutoFavouriteName(stacks, Words()), std::move(stacks)};
    if (slot < favourites_.size())
        favourites_[slot] = std::move(f);
    else if (favourites_.size() < kFavouriteSlots)
        favourites_.push_back(std::move(f));
    else
        return;
    // After an append the new favourite is the last one: slot 5 with three entries now in the list
    // gives index 2.
    const std::string name = favourites_[std::min(slot, favourites_.size() - 1)].Name;
    Store();
    Notice(Lang().GetFromFile("Common", "Favourites.Saved", "Saved as \u201c{0}\u201d", {name}),
           false);
    Refresh();
}

void FavouritesPanel::OnSave() {
    Click();
    EndAsk();
    // Tested here to give the player a reason, since SaveInto returns without a word when the list
    // is full.
    if (favourites_.size() >= kFavouriteSlots) {
        Notice(Lang().GetFromFile("Common", "Favourites.Full",
                                  "All six slots are used: replace or delete one"),
               true);
        return;
    }
    SaveInto(favourites_.size());
}

void FavouritesPanel::OnSlot(int slot) {
    // Taps on rows are ignored while a question waits for its answer.
    if (slot < 0 || static_cast<size_t>(slot) >= kFavouriteSlots || ask_ != Ask::None) return;
    const size_t i = static_cast<size_t>(slot);
    if (i >= favourites_.size()) {  // an empty slot keeps the table
        Click();
        SaveInto(i);
        return;
    }
    BasePlayerScene* table = BasePlayerScene::Instance;
    if (table == nullptr) return;
    // Only success closes the drawer; after the other two outcomes it stays open and another slot
    // can be tried.
    switch (table->Bets.PlaceStacks(favourites_[i].Stacks)) {
        case TableBets::StacksPlaced::Placed:
            OnClose();  // the chips are on the board; the wheel shows again
            break;
        case TableBets::StacksPlaced::Refused:
            break;  // the table's notice is showing
        case TableBets::StacksPlaced::NoChips:
            Notice(Lang().GetFromFile("Common", "Favourites.NoChips",
                                      "This room's chips cannot make \u201c{0}\u201d",
                                      {favourites_[i].Name}),
                   true);
            break;
    }
}

void FavouritesPanel::OnRename(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= favourites_.size() || field_ == nullptr) return;
    Click();
    EndAsk();
    engine::Node* row = drawer_->Find("slots/slot" + std::to_string(slot));
    engine::Node* name = row ? row->Find("name") : nullptr;
    // Returning before renaming_ is set leaves no row marked as under rename when its name node is
    // missing.
    if (name == nullptr) return;
    // Must run while renaming_ still holds the old row: OnRenamed stores the typed text under that
    // index and then resets it to -1, which would wipe out the new value if it were set first.
    if (field_->isFocused()) field_->DeactivateInputField();  // keeps the other row's name
    renaming_ = slot;
    // The field lies over the row's name while it is edited.
    engine::Node* f = field_->node();
    f->rect().SetPosition(name->rect().position());
    f->SetActive(true);
    // Set without notifying, so that filling in the present name does not count as typing.
    field_->SetTextWithoutNotify(favourites_[static_cast<size_t>(slot)].Name);
    field_->ActivateInputField();
    Notice(Lang().GetFromFile("Common", "Favourites.RenameHint", "Type a name"), false);
    Refresh();
}

void FavouritesPanel::OnRenamed(std::string typed) {
    // Taken and cleared before anything else, so that a further end of the edit, should hiding the
    // field cause one, finds -1 and changes no name.
    const int slot = renaming_;
    renaming_ = -1;
    // (When the drawer closed, it hides the field with it.)
    if (field_ && drawer_ && drawer_->activeSelf()) field_->node()->SetActive(false);
    if (slot >= 0 && static_cast<size_t>(slot) < favourites_.size()) {
        const std::string clean = CleanFavouriteName(typed);
        FavouriteBet& f = favourites_[static_cast<size_t>(slot)];
        // Text that is empty once cleaned, such as a few spaces, keeps the old name, and an
        // unchanged name is not saved again.
        if (!clean.empty() && clean != f.Name) {
            f.Name = clean;
            Store();
            Notice(Lang().GetFromFile("Common", "Favourites.Renamed", "Renamed to \u201c{0}\u201d",
                                      {clean}),
                   false);
        } else if (status_) {
            status_->text.clear();
        }
    }
    // With renaming_ back at -1 the row shows its name again.
    Refresh();
}

void FavouritesPanel::OnReplace(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= favourites_.size()) return;
    Click();
    EndAsk();
    // Asked only to refuse an empty table before the question appears. The stacks are not kept:
    // SaveInto reads the table anew when the player confirms.
    if (TableStacks().empty()) return;
    BeginAsk(Ask::Replace, static_cast<size_t>(slot), "Favourites.AskReplace",
             "Replace \u201c{0}\u201d with the table?");
}

void FavouritesPanel::OnDelete(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= favourites_.size()) return;
    Click();
    EndAsk();
    BeginAsk(Ask::Delete, static_cast<size_t>(slot), "Favourites.AskDelete",
             "Delete \u201c{0}\u201d?");
}

// The slot must be a used one, as both callers have checked, because its name is read for the
// question. The confirm row takes the place of the save button until EndAsk swaps them back.
void FavouritesPanel::BeginAsk(Ask ask, size_t slot, const char* key, const char* fallback) {
    ask_ = ask;
    askSlot_ = slot;
    if (confirmText_)
        confirmText_->text =
            Lang().GetFromFile("Common", key, fallback, {favourites_[askSlot_].Name});
    if (confirm_) confirm_->SetActive(true);
    if (saveBtn_) saveBtn_->SetActive(false);
    if (status_) status_->text.clear();
    Refresh();
}

void FavouritesPanel::OnConfirm(int yes) {
    // Both are copied first because EndAsk resets ask_ to None.
    const Ask ask = ask_;
    const size_t slot = askSlot_;
    Click();
    EndAsk();
    if (!yes || slot >= favourites_.size()) {
        Refresh();
        return;
    }
    if (ask == Ask::Replace) {
        // The slot gets a new automatic name along with the new stacks, so a name the player typed
        // is not kept. If the table has been emptied since the question, the slot stays as it was.
        SaveInto(slot);
    } else if (ask == Ask::Delete) {
        // Copied because the notice needs the name after the entry is gone.
        const std::string name = favourites_[slot].Name;
        // Later favourites move up: deleting index 1 of four turns 2 and 3 into 1 and 2.
        favourites_.erase(favourites_.begin() + static_cast<std::ptrdiff_t>(slot));
        Store();
        Notice(
            Lang().GetFromFile("Common", "Favourites.Deleted", "\u201c{0}\u201d deleted", {name}),
            false);
    }
    Refresh();
}

// Does nothing harmful when no question is open, so handlers call it freely. The rows are not
// redrawn here: their tools return with the next Refresh.
void FavouritesPanel::EndAsk() {
    ask_ = Ask::None;
    if (confirm_) confirm_->SetActive(false);
    if (saveBtn_) saveBtn_->SetActive(true);
}

}  // namespace game
