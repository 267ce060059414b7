#pragma once
// The table's favourite bets ("Prefabs/UI/FavouritesPanel", under Canvas/TableParent): a
// button left of the total bet opens a drawer over the wheel with six slots, each a name and
// a total. A tap on a saved slot adds its chips to what is on the table (the table's own
// check first: over the room's limit or the balance it is refused whole with the same
// notice); "Save Table" keeps the chips on the table in the first free slot, a tap on an
// empty slot in that one. Each saved slot can be renamed (a text field; the name is made
// up from the bets at first, e.g. "17 · Red · 1st 12"), replaced by the chips on the table
// and deleted, the last two after a question. The record is saved after every change. The
// drawer closes when the wheel turns or the racetrack opens, and on the back key (which then
// leaves the table only once it is closed).
//
// The layout holds, under this component's node:
//   favBtn                       the button (calls OnToggle)
//   drawer                       hidden at first
//     status (Text)              the last notice
//     saveBtn                    calls OnSave
//     slots/slot<i> (i 0..5)     Button calling OnSlot(i); children name, total (Text),
//                                rename, replace, del (Buttons calling OnRename(i),
//                                OnReplace(i), OnDelete(i))
//     field                      an InputField (onEndEdit calls OnRenamed), hidden
//     confirm                    hidden; children text (Text), yes / no (OnConfirm 1 / 0)
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/table/FavouriteBet.h"

namespace engine {
class InputField;
class Node;
class Text;
}  // namespace engine

namespace game {

class Wheel;

class FavouritesPanel : public engine::Component {
  public:
    static inline FavouritesPanel* Instance = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnToggle();
    void OnClose();
    void OnSave();
    void OnSlot(int slot);
    void OnRename(int slot);
    void OnRenamed(std::string typed);
    void OnReplace(int slot);
    void OnDelete(int slot);
    void OnConfirm(int yes);

    bool open() const;
    const std::vector<FavouriteBet>& favourites() const { return favourites_; }
    // The automatic name's words in the current language.
    static FavouriteWords Words();

    static void Fields(engine::FieldTable& f);

  private:
    enum class Ask { None, Replace, Delete };

    // The wheel of the table under the drawer, and the record's list of its favourites.
    static const Wheel& TableWheel();
    static std::vector<std::string>& StoredList();
    void Load();
    // Writes the list into the record and saves it.
    void Store();
    void Refresh();
    // Keeps the stacks on the table in `slot` (an empty one, or one to replace).
    void SaveInto(size_t slot);
    // The stacks on the table; shows the notice and gives nothing when it is empty.
    std::vector<UserAction> TableStacks();
    void Notice(const std::string& text, bool refusal);
    // Shows the Yes/No question `key` about the favourite in `slot`.
    void BeginAsk(Ask ask, size_t slot, const char* key, const char* fallback);
    void EndAsk();
    void ListenToBackKey(bool on);

    engine::Node* button_ = nullptr;
    engine::Node* drawer_ = nullptr;
    engine::Node* track_ = nullptr;
    engine::Text* status_ = nullptr;
    engine::Node* confirm_ = nullptr;
    engine::Text* confirmText_ = nullptr;
    engine::InputField* field_ = nullptr;
    engine::Node* saveBtn_ = nullptr;
    std::vector<FavouriteBet> favourites_;
    Ask ask_ = Ask::None;
    size_t askSlot_ = 0;
    int renaming_ = -1;
    bool backKey_ = false;
};

}  // namespace game
