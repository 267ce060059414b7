/*
 * Shows one game of the list and opens its store link on a tap. Init fills in the name and picture
 * and connects the button; OnClick later reads the link from the copy kept in xmlData.
 */
#include "game/menu/MoreGameItem.h"

#include "engine/core/FieldTable.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameDataManager.h"
#include "game/ui/DialogPanel.h"

namespace game {

P38_REGISTER_COMPONENT(MoreGameItem);

void MoreGameItem::Init(int index, const MoreGameInfo& info, const std::string& picture) {
    Index = index;
    xmlData = info;
    DialogPanel::SetPlain(GameNameText, info.Name);
    if (GameBtn) {
        if (auto* image = GameBtn->GetComponent<engine::Image>()) {
            image->sprite = picture;
            image->SetNativeSize();
        }
        // Call Init once per item: each call adds a listener, and two would handle one tap twice.
        GameBtn->onClick.AddListener([this] { OnClick(); });
    }
}

void MoreGameItem::OnClick() {
    DialogPanel::PlayClick();
    const std::string& link =
        GameDataManager::Instance()->AmazonVisible ? xmlData.LinkAmazon : xmlData.LinkGoogle;
    // An entry with no link for this store does nothing beyond the click.
    if (!link.empty()) engine::GetUrlOpener().Open(link);
}

void MoreGameItem::Fields(engine::FieldTable& f) {
    f.Add("GameBtn", &MoreGameItem::GameBtn);
    f.Add("GameNameText", &MoreGameItem::GameNameText);
}

}  // namespace game
