#pragma once
// The history dialog of the current room, in four pages behind tabs: 0 the five hot and five
// cold numbers and the count of every number over the room's last 200 spins
// (Tombstone::HistorySpinList); 1 those counts as a bar chart with the expected count marked;
// 2 the shares of the outside bets' classes (colour, odd/even, dozens, columns) against the
// wheel's odds; 3 the player's session at the tables (SessionSummary). A line says that past
// spins do not predict the next, and a button opens the Fairness page (FairnessPanel). Game
// time stands still while it is up. The pages are filled
// when the dialog starts and again at every change of page.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/DialogPanel.h"

namespace engine {
class Image;
}

namespace game {

class Wheel;

class HotNumberSprite;

class HistoryPanel : public DialogPanel {
  public:
    static constexpr const char* Path = "Prefabs/UI/HistoryPanel";

    std::vector<HotNumberSprite*> HotNumberSpriteList;   // most frequent first
    std::vector<HotNumberSprite*> ColdNumberSpriteList;  // least frequent first
    std::vector<engine::Text*> NormalNumberTextList;     // 38 counts, position = number
    std::map<int32_t, int32_t> NumberHistoryList;        // number -> count

    // ---- Pages ----
    std::vector<engine::Node*> PageList;  // numbers, chart, shares, session
    std::vector<engine::Image*> TabList;  // the tabs' pictures, in page order
    std::vector<engine::Text*> TabTextList;
    std::string TabOnSprite;   // the picture of the open page's tab
    std::string TabOffSprite;  // the others
    int CurrentPage = 0;

    // ---- Chart (page 1); each bar spans the plot's height and is filled to count / top ----
    std::vector<engine::Image*> ChartBarList;      // 38, position = number
    std::vector<engine::Text*> ChartCountList;     // 38, over the bars (anchored at their foot)
    std::vector<engine::Text*> ChartAxisTextList;  // 0, the middle, the top
    engine::Node* ChartExpectedLine = nullptr;     // across the plot, anchored at its foot
    engine::Text* ChartExpectedText = nullptr;
    engine::Text* ChartTitleText = nullptr;

    // ---- Shares (page 2): 14 segments in row order (red, black, green; odd, even, 0/00;
    // three dozens, 0/00; three columns, 0/00), each sized within its row's bar and anchored
    // at the bar's left edge, and the marks of the expected boundaries (2, 2, 3, 3) ----
    std::vector<engine::Node*> ShareSegmentList;
    std::vector<engine::Text*> SharePercentList;
    std::vector<engine::Text*> ShareExpectedList;
    std::vector<engine::Node*> ShareMarkList;
    engine::Text* ShareNoteText = nullptr;  // how many spins, what the marks are

    // ---- Session (page 3) ----
    engine::Text* SessionRoundsText = nullptr;
    engine::Text* SessionWageredText = nullptr;
    engine::Text* SessionWonText = nullptr;
    engine::Text* SessionBiggestText = nullptr;
    engine::Text* SessionNetText = nullptr;
    engine::Image* SessionWageredBar = nullptr;  // filled to its share of the larger of the two
    engine::Image* SessionWonBar = nullptr;
    engine::Node* SessionEmpty = nullptr;  // shown before the first round

    // The click; 0 (and the back key) closes, other indices do nothing more.
    void OnClick(int index);
    void BackKeyPressed() { OnClick(0); }
    // The Fairness page over this dialog (click included).
    void OpenFairness();
    // A tab (click included): shows page `index` (0 to 3) with fresh figures; other indices
    // change nothing.
    void ShowPage(int index);

    void Awake() override;
    void OnBack() override { BackKeyPressed(); }
    std::string_view BackKey() const override { return "HistoryPanel"; }
    float BackTimeScale() const override { return 0; }
    static void Fields(engine::FieldTable& f);

  private:
    void OpenPage(int index);
    void Refresh();
    void ShowPockets(const Wheel& wheel);
    void FillNumbers(const std::vector<int32_t>& spins, const Wheel& wheel);
    void FillChart(const std::vector<int32_t>& spins, const Wheel& wheel);
    void FillShares(const std::vector<int32_t>& spins, const Wheel& wheel);
    void FillSession();
};

}  // namespace game
