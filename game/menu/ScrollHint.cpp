/*
 * Shows, hides and nudges two arrows beside a horizontal list and moves the list a page at a time.
 * PageFraction converts between view widths and the scroll rect's 0 to 1 position, and both the
 * arrows and the paging build on it. Page only sets a target in glideTo_; Update then walks the
 * list towards it frame by frame and places the arrows afterwards, from the new position.
 */
#include "game/menu/ScrollHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/shell/ComfortSettings.h"

namespace game {

P38_REGISTER_COMPONENT(ScrollHint);

namespace {

// Entries beyond the view by less than this part of its width do not count (a rounding edge).
constexpr float kSlack = 0.02f;
constexpr float kGlideSeconds = 0.35f;

float Width(engine::Node* n) {
    return n ? n->rect().ScreenRect().width : 0;
}

}  // namespace

// Only the part of the content outside the view scrolls, so one view is view / (content - view) of
// the range. A view of 1000 over content of 1500 gives 2: a page is then more than the whole
// range, and at position 0 MoreRight is 1 / 2, half a view.
float ScrollHint::PageFraction() const {
    if (!scroll || !scroll->content) return 0;
    const float view = Width(scroll->content->parent());
    const float range = Width(scroll->content) - view;
    return range > 0 && view > 0 ? view / range : 0;
}

float ScrollHint::MoreLeft() const {
    const float page = PageFraction();
    return page > 0 ? scroll->horizontalNormalizedPosition() / page : 0;
}

float ScrollHint::MoreRight() const {
    const float page = PageFraction();
    return page > 0 ? (1 - scroll->horizontalNormalizedPosition()) / page : 0;
}

void ScrollHint::Page(int direction) {
    const float page = PageFraction();
    if (page <= 0) return;
    // A tap during a glide counts from the pending target, so quick taps add up to whole pages.
    const float from = glideTo_ >= 0 ? glideTo_ : scroll->horizontalNormalizedPosition();
    glideTo_ = std::clamp(from + static_cast<float>(direction) * page, 0.f, 1.f);
    // Update drops the glide when it sees a velocity, so movement left from an earlier swipe is
    // stopped first.
    scroll->StopMovement();
}

void ScrollHint::Update() {
    if (!scroll) return;
    // The resting places are noted once, before Place first shifts an arrow; read later, they
    // could include a nudge.
    if (!homesNoted_) {
        if (left) homeX_[0] = left->rect().anchoredPosition.x;
        if (right) homeX_[1] = right->rect().anchoredPosition.x;
        homesNoted_ = true;
    }
    if (glideTo_ >= 0) {
        // A finger on the list takes over from the glide.
        const float now = scroll->horizontalNormalizedPosition();
        // A full page takes kGlideSeconds: a frame of 0.035 s covers a tenth of it. Unscaled time
        // keeps the glide going when game time is stopped.
        const float step = PageFraction() * engine::Time::unscaledDeltaTime / kGlideSeconds;
        const float next =
            std::abs(glideTo_ - now) <= step ? glideTo_ : now + std::copysign(step, glideTo_ - now);
        scroll->SetHorizontalNormalizedPosition(next);
        if (next == glideTo_ || scroll->velocity().x != 0) glideTo_ = -1;
    }
    Place(left, MoreLeft() > kSlack, -1);
    Place(right, MoreRight() > kSlack, 1);
}

void ScrollHint::Place(engine::Node* arrow, bool shown, float sign) {
    if (!arrow) return;
    if (arrow->activeSelf() != shown) arrow->SetActive(shown);
    if (!shown) return;
    // A nudge outward in the first half of every two seconds; none under reduced motion.
    float nudge = 0;
    if (!ComfortSettings::Current().ReducedMotion) {
        const double phase = std::fmod(engine::Time::realtimeSinceStartup, 2.0);
        // Half a sine wave, 0 at phase 0 and 1 and its peak of 8 at 0.5, so the arrow leaves and
        // returns without a jump.
        if (phase < 1) nudge = 8 * static_cast<float>(std::sin(phase * 3.14159265358979));
    }
    arrow->rect().anchoredPosition.x = homeX_[sign < 0 ? 0 : 1] + sign * nudge;
}

void ScrollHint::Fields(engine::FieldTable& f) {
    f.Add("scroll", &ScrollHint::scroll);
    f.Add("left", &ScrollHint::left);
    f.Add("right", &ScrollHint::right);
    f.Method("Page", &ScrollHint::Page);
}

}  // namespace game
