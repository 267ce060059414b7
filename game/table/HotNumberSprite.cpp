/*
 * Fills one number tile, writing the number's text and tinting the background, after looking up
 * either widget that is not set.
 */
#include "game/table/HotNumberSprite.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/Wheel.h"
#include "game/table/SpinStatistics.h"
#include "game/ui/DialogPanel.h"

namespace game {

P38_REGISTER_COMPONENT(HotNumberSprite);

void HotNumberSprite::Init(int32_t number) {
    if (!ItemBg) ItemBg = GetComponent<engine::Image>();
    // GetChild(0) needs a child, hence the count first. What is found is kept, so a later Init
    // skips the search.
    if (!NumberText && node()->childCount() > 0)
        NumberText = node()->GetChild(0)->GetComponent<engine::Text>();
    DialogPanel::SetPlain(NumberText, NumText(number));
    if (ItemBg) ItemBg->color = TileColorOf(number);
}

void HotNumberSprite::Fields(engine::FieldTable& f) {
    f.Add("ItemBg", &HotNumberSprite::ItemBg);
    f.Add("NumberText", &HotNumberSprite::NumberText);
}

}  // namespace game
