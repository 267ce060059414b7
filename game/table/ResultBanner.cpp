/*
 * Shows a settled round's outcome on the banner and, for a straight-up or tiered win, a timed
 * moment of light, title and thrown chips on the BigWin node. Show first clears what the last
 * round left, then sets text and colours, starts the count-up and hands over to ShowMoment; Hide
 * stops it all and fades the nodes or switches them off. result_ decides the wording and the
 * moment. The tweens and delays run on real time, as momentEnds_ does, so EndOfDisplay can tell
 * how long a moment still has to run.
 */
#include "game/table/ResultBanner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/table/TrayLabel.h"
#include "game/ui/LanguageText.h"

namespace game {
namespace {

constexpr engine::Color kGold{255, 213, 79, 255};
constexpr engine::Color kIvory{246, 239, 220, 255};
constexpr engine::Color kQuiet{196, 189, 170, 255};
constexpr engine::Color kPlate{255, 255, 255, 255};
constexpr engine::Color kQuietPlate{150, 150, 150, 255};
// Used for a win without a moment as well as for the straight-up one.
constexpr float kRollUpSeconds = 0.6f;

// A moment, from the settlement: the title, the light behind the number, waves of chips thrown
// from it, the banner's count-up, then gone.
struct Moment {
    const char* title;     // "Common" text
    engine::Color colour;  // of the title
    float titleScale;      // its size, and how far it swells and back while up (0: still)
    float pulse;
    float rays;  // the light's size and its turn over the moment, in degrees
    float turn;
    float reach;    // how far the chips fly
    int waves;      // of chips, half a second apart
    float seconds;  // full motion; quick spin halves it
    float rollUp;   // the count-up
};

constexpr Moment kStraightUp{
    "Table.StraightUp", {255, 244, 192, 255}, 1.f, 0, 1.f, -60, 215, 1, 2.2f, kRollUpSeconds};
// Big, huge, mega: each longer, wider, faster and fuller than the last.
constexpr Moment kTiers[] = {
    {"Table.BigWin", {255, 226, 110, 255}, 1.1f, 0, 1.f, -90, 215, 2, 3.f, 1.2f},
    {"Table.HugeWin", {255, 168, 56, 255}, 1.25f, 1.08f, 1.08f, -150, 225, 3, 3.8f, 1.8f},
    {"Table.MegaWin", {255, 112, 214, 255}, 1.4f, 1.12f, 1.15f, -240, 235, 4, 4.6f, 2.4f},
};
constexpr float kCalmSeconds = 1.6f;  // a calm straight-up moment

// The tier is looked at first, so a straight-up win that also reaches a tier gets the tier's
// moment. Null means no moment.
const Moment* MomentOf(const ResultLine& r) {
    switch (r.tier) {
        case ResultLine::Tier::Big:
            return &kTiers[0];
        case ResultLine::Tier::Huge:
            return &kTiers[1];
        case ResultLine::Tier::Mega:
            return &kTiers[2];
        case ResultLine::Tier::None:
            break;
    }
    return r.straightUp ? &kStraightUp : nullptr;
}

// Calm halves just as Quick does: 3 seconds become 1.5.
float Shortened(float seconds, ResultBanner::Motion motion) {
    return motion == ResultBanner::Motion::Full ? seconds : seconds / 2;
}

const char* KeyOf(ResultLine::Kind kind) {
    switch (kind) {
        case ResultLine::Kind::Win:
            return "Table.ResultWin";
        case ResultLine::Kind::PaidBack:
            return "Table.ResultPaid";
        case ResultLine::Kind::NoWin:
            break;
    }
    return "Table.ResultNoWin";
}

}  // namespace

P38_REGISTER_COMPONENT(ResultBanner);

// Looks the parts up once, on the first Show or Hide. found_ is set even when a part is missing,
// so one added later is not picked up, and every use needs its null check.
void ResultBanner::FindParts() {
    if (found_) return;
    found_ = true;
    group_ = node()->GetComponent<engine::CanvasGroup>();
    plate_ = node()->GetComponent<engine::Image>();
    if (engine::Node* t = node()->FindChild("Text")) {
        text_ = t->GetComponent<engine::Text>();
        label_ = t->GetComponent<LanguageText>();
    }
    if (engine::Node* parent = node()->parent()) bigWin_ = parent->FindChild("BigWin");
    if (bigWin_) {
        bigWinGroup_ = bigWin_->GetComponent<engine::CanvasGroup>();
        rays_ = bigWin_->FindChild("rays");
        title_ = bigWin_->FindChild("title");
        chips_ = bigWin_->FindChild("chips");
    }
}

float ResultBanner::MomentSeconds(const ResultLine& result, Motion motion) {
    const Moment* m = MomentOf(result);
    if (!m) return 0;
    // Quick takes this fixed time too, 1.6 seconds instead of the 1.1 that halving 2.2 would give.
    // The tiers are halved for both, mega going from 4.6 to 2.3.
    if (m == &kStraightUp && motion != Motion::Full) return kCalmSeconds;
    return Shortened(m->seconds, motion);
}

bool ResultBanner::MomentShowing() const {
    // Hide leaves momentEnds_ as it was, so the active check is what ends a moment that was
    // switched off early.
    return bigWin_ && bigWin_->activeSelf() && engine::Time::realtimeSinceStartup < momentEnds_;
}

void ResultBanner::EndOfDisplay() {
    const double left = momentEnds_ - engine::Time::realtimeSinceStartup;
    if (left <= 0 || !bigWin_ || !bigWin_->activeSelf()) {
        Hide(0.3f);
        return;
    }
    // If a 4.6 second moment is on and the display ends after 3, the fade waits the remaining 1.6.
    // The call is tied to the node that Hide passes to KillTweens, so a new spin drops it before
    // it can close a newer banner.
    engine::DelayedCall(
        static_cast<float>(left), [this] { Hide(0.3f); }, engine::TimeBase::Real)
        .SetTarget(node());
}

void ResultBanner::Show(const ResultLine& result, Motion motion) {
    FindParts();
    const bool calm = motion == Motion::Calm;
    // Must come before result_ changes: a count-up still running would otherwise write the old
    // amount with the new result's wording.
    Hide(0);
    result_ = result;
    const bool win = result.kind == ResultLine::Kind::Win;
    const bool quiet = result.kind == ResultLine::Kind::NoWin;
    if (text_) text_->color = win ? kGold : quiet ? kQuiet : kIvory;
    if (plate_) plate_->color = quiet ? kQuietPlate : kPlate;
    // A win counts up from nothing to the net; the others say theirs at once.
    SetAmount(win && !calm ? 0 : win ? result.net : result.paid);
    node()->SetActive(true);
    const float size = quiet ? 0.85f : 1.f;
    if (calm) {
        node()->rect().localScale = {size, size, 1};
        if (group_) group_->alpha = 1;
    } else {
        // Starts at 0.6 of the final size (0.51 for a quiet result) and overshoots slightly before
        // settling.
        node()->rect().localScale = {size * 0.6f, size * 0.6f, 1};
        engine::Scale(node(), size, 0.3f).SetEase(engine::Ease::OutBack).SetRealTime();
        if (group_) {
            group_->alpha = 0;
            engine::Fade(group_, 1, 0.2f).SetRealTime();
        }
        if (win) {
            // A mega win counts for 2.4 seconds, or 1.2 with quick spin; a win without a moment
            // for 0.6 or 0.3.
            const Moment* m = MomentOf(result);
            rollUp_ =
                StartRoutine(RollUp(result.net, Shortened(m ? m->rollUp : kRollUpSeconds, motion)));
        }
    }
    // Without a moment MomentSeconds is 0, so the end is already reached and EndOfDisplay hides at
    // once.
    momentEnds_ = engine::Time::realtimeSinceStartup + MomentSeconds(result, motion);
    if (MomentOf(result)) ShowMoment(motion);
}

void ResultBanner::Hide(float seconds) {
    FindParts();
    // The count-up is a routine and not a tween, so killing the tweens below would leave it
    // writing amounts.
    if (rollUp_) StopRoutine(rollUp_);
    rollUp_ = 0;
    for (engine::Node* n : {node(), bigWin_, rays_, title_, chips_})
        if (n) engine::KillTweens(n);
    // The delayed throws are targeted at the chips themselves. Left alive, a waiting throw could
    // start in the middle of the next moment.
    if (chips_)
        for (const auto& chip : chips_->children())
            engine::KillTweens(chip.get());
    // With no time or no group to fade, the node goes off at once; otherwise it stays active until
    // the fade is complete.
    auto off = [](engine::Node* n, engine::CanvasGroup* g, float s) {
        if (!n || !n->activeSelf()) return;
        if (s <= 0 || !g) {
            n->SetActive(false);
            return;
        }
        engine::Fade(g, 0, s).SetRealTime().OnComplete([n] { n->SetActive(false); });
    };
    off(node(), group_, seconds);
    off(bigWin_, bigWinGroup_, seconds);
}

// Takes the wording from result_, so that must be set first. Without a LanguageText the plain text
// shows the bare amount, or the key itself when nothing was won.
void ResultBanner::SetAmount(int64_t amount) {
    const std::string key = KeyOf(result_.kind);
    std::vector<std::string> args;
    if (result_.kind != ResultLine::Kind::NoWin) args.push_back(TotalBetText(amount));
    if (label_)
        label_->SetText("Common", key, args);
    else if (text_)
        text_->text = args.empty() ? key : args.front();
}

// `seconds` is a divisor and must be above 0.
engine::Routine ResultBanner::RollUp(int64_t to, float seconds) {
    const double start = engine::Time::realtimeSinceStartup;
    while (true) {
        co_await engine::NextFrame();
        const double t = std::min(1.0, (engine::Time::realtimeSinceStartup - start) / seconds);
        // Fast at first, settling on the amount.
        const double eased = 1 - (1 - t) * (1 - t);
        // The last step writes `to` itself, so the final amount owes nothing to rounding through a
        // double.
        SetAmount(t >= 1 ? to : static_cast<int64_t>(std::llround(to * eased)));
        if (t >= 1) break;
    }
    // Tells Hide that there is no routine left to stop.
    rollUp_ = 0;
}

void ResultBanner::ShowMoment(Motion motion) {
    const Moment* m = MomentOf(result_);
    if (!bigWin_ || !m) return;
    const bool calm = motion == Motion::Calm;
    const float seconds = MomentSeconds(result_, motion);
    bigWin_->SetActive(true);
    // The previous moment's fade left the group at 0.
    if (bigWinGroup_) bigWinGroup_->alpha = 1;
    if (rays_) {
        rays_->rect().localRotation = 0;
        if (calm) {
            rays_->rect().localScale = {m->rays, m->rays, 1};
        } else {
            rays_->rect().localScale = {0.5f, 0.5f, 1};
            engine::Scale(rays_, m->rays, 0.45f).SetEase(engine::Ease::OutBack).SetRealTime();
            // The turn shrinks with the time, so the light keeps its speed: mega turns 240 degrees
            // in 4.6 seconds, or 120 in 2.3.
            engine::LocalRotate(rays_, m->turn * seconds / m->seconds, seconds)
                .SetEase(engine::Ease::Linear)
                .SetRealTime();
        }
    }
    if (title_) {
        if (auto* label = title_->GetComponent<LanguageText>()) label->SetText("Common", m->title);
        if (auto* text = title_->GetComponent<engine::Text>()) text->color = m->colour;
        const float size = m->titleScale;
        title_->rect().localScale = {size, size, 1};
        if (!calm) {
            title_->rect().localScale = {0.4f * size, 0.4f * size, 1};
            // The swelling starts once this has finished and loops without end, for a huge win
            // between 1.25 and 1.35; killing the title's tweens in Hide is what stops it.
            engine::Scale(title_, size, 0.35f)
                .SetDelay(0.1f)
                .SetEase(engine::Ease::OutBack)
                .SetRealTime()
                .OnComplete([title = title_, m, size] {
                    // The bigger tiers keep swelling while they are up.
                    if (m->pulse > 0)
                        engine::Scale(title, size * m->pulse, 0.35f)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetEase(engine::Ease::InOutQuad)
                            .SetRealTime();
                });
        }
    }
    if (chips_) {
        // Thrown from the number all round, at fixed angles (the game's random draws are the
        // wheel's), a little further every other chip; each wave turned half a step from the
        // last. Quick spin throws half the waves.
        const auto& chips = chips_->children();
        // Whole-number halving: 4 waves become 2 and 3 become 1, while the max keeps a single wave
        // from becoming none.
        const int waves = motion == Motion::Full ? m->waves : std::max(1, m->waves / 2);
        const size_t n = chips.size();
        for (size_t i = 0; i < n; ++i) {
            engine::Node* chip = chips[i].get();
            // A Hide in mid-flight kills the tween that would have switched the chip off, so each
            // one is put away here first; calm leaves it at that.
            chip->SetActive(false);
            if (calm) continue;
            for (int wave = 0; wave < waves; ++wave) {
                // With 12 chips a step is 30 degrees: chip 0 leaves at 15 degrees in the first
                // wave and at 30 in the second.
                const double a =
                    (static_cast<double>(i) + 0.5 + 0.5 * wave) * 2 * M_PI / static_cast<double>(n);
                // For a reach of 215, odd chips fly 215 and even ones 170; every second wave falls
                // 10 short of that.
                const float r =
                    (i % 2 ? m->reach : m->reach - 45) - 10.f * static_cast<float>(wave % 2);
                // Chips start up to 0.12 seconds apart within a wave: chip 3 of the second wave
                // leaves at 0.62.
                const float delay =
                    0.5f * static_cast<float>(wave) + 0.04f * static_cast<float>(i % 4);
                engine::DelayedCall(
                    delay,
                    [chip, a, r, i] {
                        chip->SetActive(true);
                        chip->rect().SetLocalPosition({0, 0, 0});
                        chip->rect().localScale = {0.6f, 0.6f, 1};
                        chip->rect().localRotation = 0;
                        engine::LocalMove(chip,
                                          {r * static_cast<float>(std::sin(a)),
                                           r * static_cast<float>(std::cos(a)), 0},
                                          0.7f)
                            .SetEase(engine::Ease::OutQuad)
                            .SetRealTime();
                        engine::Scale(chip, 1.1f, 0.7f).SetRealTime();
                        engine::LocalRotate(chip, i % 2 ? 200.f : -200.f, 0.9f).SetRealTime();
                        engine::Scale(chip, 0.f, 0.3f)
                            .SetDelay(0.9f)
                            .SetRealTime()
                            .OnComplete([chip] { chip->SetActive(false); });
                    },
                    engine::TimeBase::Real)
                    .SetTarget(chip);
            }
        }
    }
    engine::Node* big = bigWin_;
    engine::CanvasGroup* group = bigWinGroup_;
    auto fade = [big, group] {
        if (!group) {
            big->SetActive(false);
            return;
        }
        engine::Fade(group, 0, 0.3f).SetRealTime().OnComplete([big] { big->SetActive(false); });
    };
    // The fade begins when the moment's time is up, so BigWin stays active 0.3 seconds beyond
    // MomentSeconds. Targeting BigWin lets Hide cancel it.
    engine::DelayedCall(seconds, fade, engine::TimeBase::Real).SetTarget(big);
}

void ResultBanner::Fields(engine::FieldTable&) {}

}  // namespace game
