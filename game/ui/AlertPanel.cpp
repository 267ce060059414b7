/*
 * Fills the notice and answers its buttons. Init sets the texts by type, and type 1 also turns on
 * offering_, after which Update calls ShowOffers every frame. ShowOffers compares the current ways
 * back with shown_ and redraws the rows only on a difference, then FitRows resizes the panel.
 * OnBtnClick reads shown_ too, so a press acts on the offers last drawn.
 */
#include "game/ui/AlertPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/shell/XmlConfigManager.h"

namespace game {

P38_REGISTER_COMPONENT(AlertPanel);

namespace {

// The notice grows by a row per offer: the ribbon and close button stay at its top edge, the
// OK button at its bottom edge.
constexpr float kWidth = 560;
constexpr float kBaseHeight = 250;
constexpr float kRowStep = 76;

engine::Node* Child(engine::Node* n, const char* name) {
    return n ? n->FindChild(name) : nullptr;
}

void PlaceY(engine::Node* n, float y) {
    if (n) n->rect().anchoredPosition.y = y;
}

bool SameOffer(const WaysBack::Offer& a, const WaysBack::Offer& b) {
    // The take callbacks can't be compared with each other, so only their presence counts. That is
    // enough to redraw a row when a countdown turns into something to press.
    return a.icon == b.icon && a.key == b.key && a.args == b.args &&
           static_cast<bool>(a.take) == static_cast<bool>(b.take);
}

}  // namespace

void AlertPanel::Init(int type) {
    if (type == 1) {
        if (BetLimitText) BetLimitText->node()->SetActive(false);
        SetLabel(TitleText, "Broke.Title");
        SetLabel(DescText, "NOTENOUGHCHIPS");
        offering_ = true;
        ShowOffers();
    } else if (type == 0) {
        SetLabel(DescText, "Alert.Desc");
        std::string limits;
        const auto config = XmlConfigManager::Instance()->XmlConfig;
        const int32_t room = Tombstone::Instance().PlayModeId;
        // A missing configuration or a room outside the list leaves the limits blank; otherwise 10
        // and 500 give "10-500".
        if (config && room >= 0 && room < static_cast<int32_t>(config->PlayModeList.size())) {
            const PlayMode& mode = config->PlayModeList[room];
            limits = std::to_string(mode.MinBet) + "-" + std::to_string(mode.MaxBet);
        }
        if (BetLimitText) BetLimitText->node()->SetActive(true);
        SetLabel(BetLimitText, "Alert.BetLimit", {limits});
    }
}

void AlertPanel::Update() {
    if (offering_) ShowOffers();
}

void AlertPanel::ShowOffers() {
    std::vector<WaysBack::Offer> offers = WaysBack::Now();
    const int rows = Offers ? Offers->childCount() : 0;
    // Offers beyond the layout's rows are dropped from the end. Without an Offers node the list is
    // cut to nothing and equals the empty shown_, so the return below comes before Offers is used.
    if (static_cast<int>(offers.size()) > rows) offers.resize(static_cast<size_t>(rows));
    const bool same = offers.size() == shown_.size() &&
                      std::equal(offers.begin(), offers.end(), shown_.begin(), SameOffer);
    if (same) return;
    shown_ = std::move(offers);
    for (int i = 0; i < rows; ++i) {
        engine::Node* row = Offers->GetChild(i);
        const bool on = i < static_cast<int>(shown_.size());
        row->SetActive(on);
        if (!on) continue;
        const WaysBack::Offer& offer = shown_[static_cast<size_t>(i)];
        if (auto* icon = Child(row, "icon")) {
            if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = offer.icon;
        }
        if (auto* label = Child(row, "label"))
            SetLabel(label->GetComponent<engine::Text>(), offer.key, offer.args);
        // A countdown is said, not pressed.
        if (auto* button = row->GetComponent<engine::Button>())
            button->SetInteractable(static_cast<bool>(offer.take));
    }
    Offers->SetActive(!shown_.empty());
    FitRows(static_cast<int>(shown_.size()));
}

void AlertPanel::FitRows(int rows) {
    engine::Node* panel = Offers ? Offers->parent() : nullptr;
    if (!panel) return;
    // Two rows give 250 + 152 = 402, so top is 201: the rows start at 31 and the OK button sits at
    // -149.
    const float height = kBaseHeight + kRowStep * static_cast<float>(rows);
    const float top = height / 2;
    panel->rect().SetSize({kWidth, height});
    PlaceY(Child(panel, "ribbon"), top - 5);
    PlaceY(Child(panel, "closeBtn"), top - 10);
    if (DescText) {
        DescText->node()->rect().SetSize({480, 80});
        PlaceY(DescText->node(), top - 92);
    }
    PlaceY(Offers, top - 170);
    PlaceY(Child(panel, "okBtn"), -top + 52);
}

void AlertPanel::OnBtnClick(int index) {
    PlayClick();
    // Index 11 is offer 1. Smaller indexes go negative and fall through to the close test.
    const int offer = index - kFirstOffer;
    if (offer >= 0 && offer < static_cast<int>(shown_.size())) {
        // Copied because Close comes first, and the callback must not depend on shown_ outliving
        // it.
        const WaysBack::Offer taken = shown_[static_cast<size_t>(offer)];
        // A countdown row has nothing to take, so the notice stays open.
        if (!taken.take) return;
        Close();
        taken.take();
        return;
    }
    if (index == 0) Close();
}

void AlertPanel::Fields(engine::FieldTable& f) {
    f.Add("TitleText", &AlertPanel::TitleText);
    f.Add("DescText", &AlertPanel::DescText);
    f.Add("BetLimitText", &AlertPanel::BetLimitText);
    f.Add("Offers", &AlertPanel::Offers);
    f.Method("OnBtnClick", &AlertPanel::OnBtnClick);
}

}  // namespace game
