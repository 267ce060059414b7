/*
 * Notes the layout's own look once in Awake, then picks each property from either the noted value
 * or its alternative whenever the settings change. It does not build on what is shown at that
 * moment, so applying twice gives the same result and switching off restores the layout.
 * Properties without an alternative in the layout are left untouched.
 */
#include "game/ui/ComfortLook.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ComfortSettings.h"

namespace game {

P38_REGISTER_COMPONENT(ComfortLook);

void ComfortLook::Awake() {
    image_ = GetComponent<engine::Image>();
    baseSize_ = rect().sizeDelta;
    text_ = GetComponent<engine::Text>();
    if (image_) {
        baseSprite_ = image_->sprite;
        baseColor_ = image_->color;
    }
    if (text_) {
        baseColor_ = text_->color;
        baseOutline_ = text_->outline;
        baseOutlineColor_ = text_->outlineColor;
        baseOutlineWidth_ = text_->outlineWidth;
        baseFontSize_ = text_->fontSize;
    }
    // The base values must be noted before the first Apply, which may write them back. The
    // listener captures this, so OnDestroy has to remove it.
    listener_ = ComfortSettings::Listen([this] { Apply(); });
    Apply();
}

void ComfortLook::OnDestroy() {
    if (listener_) ComfortSettings::Unlisten(listener_);
    listener_ = 0;
}

void ComfortLook::Apply() {
    Apply(ComfortSettings::Current());
}

void ComfortLook::Apply(const ComfortSettings& settings) {
    const bool contrast = settings.HighContrast;
    // Both sides must be above 0; a largeSize of {120, 0} counts as not set.
    if (largeSize.x > 0 && largeSize.y > 0)
        rect().sizeDelta = settings.LargerNumbers ? largeSize : baseSize_;
    const bool recolour = contrastColor.a > 0;
    if (image_) {
        if (!contrastSprite.empty()) image_->sprite = contrast ? contrastSprite : baseSprite_;
        if (recolour) image_->color = contrast ? contrastColor : baseColor_;
    }
    if (text_) {
        if (recolour) text_->color = contrast ? contrastColor : baseColor_;
        if (contrastOutline) {
            // A text outlined in the layout stays outlined either way; contrast then changes only
            // its colour and width.
            text_->outline = contrast || baseOutline_;
            text_->outlineColor = contrast ? engine::Color{0, 0, 0, 255} : baseOutlineColor_;
            text_->outlineWidth = contrast ? 2 : baseOutlineWidth_;
        }
        if (largeFontSize > 0)
            text_->fontSize = settings.LargerNumbers ? largeFontSize : baseFontSize_;
    }
}

void ComfortLook::Fields(engine::FieldTable& f) {
    f.Add("contrastSprite", &ComfortLook::contrastSprite);
    f.Add("contrastColor", &ComfortLook::contrastColor);
    f.Add("contrastOutline", &ComfortLook::contrastOutline);
    f.Add("largeFontSize", &ComfortLook::largeFontSize);
    f.Add("largeSize", &ComfortLook::largeSize);
}

}  // namespace game
