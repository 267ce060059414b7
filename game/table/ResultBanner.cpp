/*
 * Shows a round's outcome as a banner and, for a straight-up win, a burst of light and chips
 * beside it. Show first clears what the last result left, then sets colour and text, and either
 * places things at rest (calm) or starts tweens and the RollUp routine, which feeds SetAmount
 * frame by frame. Hide takes both nodes away, at once or by fading. The parts are looked up on
 * first use and may be absent, so they are tested before use. The timing runs on real time.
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
constexpr float kRollUpSeconds = 0.6f;
// The straight-up moment, from the settlement: light and chips, then gone.
constexpr float kBigWinSeconds = 2.2f;
constexpr float kCalmBigWinSeconds = 1.6f;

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

// Searches once: found_ is set before the lookups, so a part missing then stays null for good and
// its users skip it. Show and Hide both call this, as either may come first.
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

void ResultBanner::Show(const ResultLine& result, bool calm) {
    FindParts();
    Hide(0);
    // SetAmount picks its wording from result_.kind, so the result must be stored before the text
    // is set.
    result_ = result;
    const bool win = result.kind == ResultLine::Kind::Win;
    const bool quiet = result.kind == ResultLine::Kind::NoWin;
    if (text_) text_->color = win ? kGold : quiet ? kQuiet : kIvory;
    if (plate_) plate_->color = quiet ? kQuietPlate : kPlate;
    // A win counts up from nothing to the net; the others say theirs at once.
    SetAmount(win && !calm ? 0 : win ? result.net : result.paid);
    node()->SetActive(true);
    // The resting scale for both branches: a no-win banner pops from 0.51 to 0.85, the others from
    // 0.6 to 1.
    const float size = quiet ? 0.85f : 1.f;
    if (calm) {
        node()->rect().localScale = {size, size, 1};
        if (group_) group_->alpha = 1;
    } else {
        node()->rect().localScale = {size * 0.6f, size * 0.6f, 1};
        engine::Scale(node(), size, 0.3f).SetEase(engine::Ease::OutBack).SetRealTime();
        if (group_) {
            group_->alpha = 0;
            engine::Fade(group_, 1, 0.2f).SetRealTime();
        }
        // Started after the text was set to 0, so the full amount does not flash up first. The id
        // is kept so that Hide can stop the count midway.
        if (win) rollUp_ = StartRoutine(RollUp(result.net));
    }
    if (result.straightUp) ShowStraightUp(calm);
}

void ResultBanner::Hide(float seconds) {
    FindParts();
    if (rollUp_) StopRoutine(rollUp_);
    rollUp_ = 0;
    for (engine::Node* n : {node(), bigWin_, rays_, title_, chips_})
        if (n) engine::KillTweens(n);
    if (chips_)
        for (const auto& chip : chips_->children())
            engine::KillTweens(chip.get());
    // A node already inactive is left alone. With zero seconds, or no CanvasGroup to fade, the
    // node is switched off directly; otherwise it stays active until the fade completes.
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

// NoWin takes no argument, so the amount Show passes is ignored for it. Without a LanguageText the
// plain Text gets the bare amount, or for NoWin the key itself.
void ResultBanner::SetAmount(int64_t amount) {
    const std::string key = KeyOf(result_.kind);
    std::vector<std::string> args;
    if (result_.kind != ResultLine::Kind::NoWin) args.push_back(TotalBetText(amount));
    if (label_)
        label_->SetText("Common", key, args);
    else if (text_)
        text_->text = args.empty() ? key : args.front();
}

// Works the amount out from elapsed real time, so a slow frame skips ahead instead of lengthening
// the count. With a target of 3500, 0.3 s in: t = 0.5, eased = 1 - 0.25 = 0.75, and 2625 is shown.
engine::Routine ResultBanner::RollUp(int64_t to) {
    const double start = engine::Time::realtimeSinceStartup;
    while (true) {
        co_await engine::NextFrame();
        const double t =
            std::min(1.0, (engine::Time::realtimeSinceStartup - start) / kRollUpSeconds);
        // Fast at first, settling on the amount.
        const double eased = 1 - (1 - t) * (1 - t);
        // The last step writes the target itself, since a very large int64 may not survive the
        // trip through double.
        SetAmount(t >= 1 ? to : static_cast<int64_t>(std::llround(to * eased)));
        if (t >= 1) break;
    }
    rollUp_ = 0;
}

// Poses the parts before tweening them, as they keep the scale, angle and alpha the last
// straight-up win left.
void ResultBanner::ShowStraightUp(bool calm) {
    if (!bigWin_) return;
    bigWin_->SetActive(true);
    if (bigWinGroup_) bigWinGroup_->alpha = 1;
    if (rays_) {
        rays_->rect().localRotation = 0;
        if (calm) {
            rays_->rect().localScale = {1, 1, 1};
        } else {
            rays_->rect().localScale = {0.5f, 0.5f, 1};
            engine::Scale(rays_, 1, 0.45f).SetEase(engine::Ease::OutBack).SetRealTime();
            engine::LocalRotate(rays_, -60, kBigWinSeconds)
                .SetEase(engine::Ease::Linear)
                .SetRealTime();
        }
    }
    if (title_) {
        title_->rect().localScale = {1, 1, 1};
        if (!calm) {
            title_->rect().localScale = {0.4f, 0.4f, 1};
            engine::Scale(title_, 1, 0.35f)
                .SetDelay(0.1f)
                .SetEase(engine::Ease::OutBack)
                .SetRealTime();
        }
    }
    if (chips_) {
        // Thrown from the number all round, at fixed angles (the game's random draws are the
        // wheel's), a little further every other chip.
        const auto& chips = chips_->children();
        for (size_t i = 0; i < chips.size(); ++i) {
            engine::Node* chip = chips[i].get();
            chip->SetActive(!calm);
            if (calm) continue;
            // The half step keeps the first chip off the vertical axis; sin for x and cos for y
            // measure the angle from the y axis. With 8 chips, chip 0 goes at 22.5 degrees to
            // about (65, 157).
            const double a =
                (static_cast<double>(i) + 0.5) * 2 * M_PI / static_cast<double>(chips.size());
            const float r = i % 2 ? 215.f : 170.f;
            chip->rect().SetLocalPosition({0, 0, 0});
            chip->rect().localScale = {0.6f, 0.6f, 1};
            chip->rect().localRotation = 0;
            const float delay = 0.04f * static_cast<float>(i % 4);
            engine::LocalMove(
                chip, {r * static_cast<float>(std::sin(a)), r * static_cast<float>(std::cos(a)), 0},
                0.7f)
                .SetDelay(delay)
                .SetEase(engine::Ease::OutQuad)
                .SetRealTime();
            engine::Scale(chip, 1.1f, 0.7f).SetDelay(delay).SetRealTime();
            engine::LocalRotate(chip, i % 2 ? 200.f : -200.f, 0.9f).SetDelay(delay).SetRealTime();
            // Starts after the growth (0.7 s) has ended, so the two scale tweens do not overlap.
            // The last chips are gone by 0.12 + 0.9 + 0.3 = 1.32 s, before the whole node begins
            // to fade at 2.2 s.
            engine::Scale(chip, 0.f, 0.3f).SetDelay(delay + 0.9f).SetRealTime().OnComplete([chip] {
                chip->SetActive(false);
            });
        }
    }
    const float seconds = calm ? kCalmBigWinSeconds : kBigWinSeconds;
    engine::Node* big = bigWin_;
    engine::CanvasGroup* group = bigWinGroup_;
    auto fade = [big, group] {
        if (!group) {
            big->SetActive(false);
            return;
        }
        engine::Fade(group, 0, 0.3f).SetRealTime().OnComplete([big] { big->SetActive(false); });
    };
    // The target ties the waiting call to the node, so that KillTweens on bigWin_ in Hide covers
    // it and an old timer does not end a newer moment.
    engine::DelayedCall(seconds, fade, engine::TimeBase::Real).SetTarget(big);
}

void ResultBanner::Fields(engine::FieldTable&) {}

}  // namespace game
