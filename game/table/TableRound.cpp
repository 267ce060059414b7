/*
 * Runs one roulette round from the spin button to the booked winnings. Spin debits the stake,
 * draws the number and saves before anything moves, so the animation shows a result already fixed.
 * Tweens and delayed calls then carry control: the ball lands, the wheel's stop is passed on by
 * FrameStep, the result label plays, and TableBack settles the bets. Settle puts winnings in a pot
 * that is booked after a delay, so several flags describe a round that is still open. SettleNow
 * cuts the sequence short by stopping the tweens first and settling without animation.
 */
#include "game/table/TableRound.h"
#include "game/progress/SaveService.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/rules/ResultLine.h"
#include "game/rules/Saturate.h"
#include "game/rules/SettleRound.h"
#include "game/rules/Wheel.h"
#include "game/shell/ComfortSettings.h"
#include "game/shell/FairSeeds.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameHelper.h"
#include "game/table/BetInfo.h"
#include "game/table/IRoundTable.h"
#include "game/table/ResultBanner.h"
#include "game/table/RoundInFlight.h"
#include "game/table/SessionSummary.h"
#include "game/table/TableBets.h"
#include "game/ui/AudioSource.h"

namespace game {
namespace {

GameData& Record() {
    return *GameDataManager::GameData;
}

bool SoundOn() {
    return !GameDataManager::GameData || GameDataManager::GameData->IsSoundOpen;
}

}  // namespace

// The ball's rotation runs against the pocket angle: a pocket at 90 degrees gives 270. A number
// that is no pocket of the wheel gives 0.
float TableRound::BallAngleOf(int32_t num, const Wheel& wheel) {
    const int32_t i = wheel.WheelIndexOf(num);
    if (i < 0) return 0;
    return static_cast<float>(360.0 - wheel.PocketAngle(i));
}

std::vector<std::string> TableRound::WinNumClips(int32_t num) {
    std::vector<std::string> names;
    // 17 gives black, 17, odd. The zeros have neither red or black nor parity on the board, so 0
    // and 37 get their number alone; without this test 0 % 2 would call 0 even.
    const bool inner = num >= 1 && num <= 36;
    if (inner) names.push_back(IsBlackNum(num) ? "f/black" : "f/red");
    names.push_back("f/" + std::to_string(num));
    if (inner) names.push_back(num % 2 == 1 ? "f/odd" : "f/even");
    return names;
}

std::string TableRound::ResultLabelSprite(int32_t num) {
    // The board's colours: the zeros green, then the black table.
    if (ColourOf(num) == PocketColour::Green) return "Textures/Table/result_label_green";
    return IsBlackNum(num) ? "Textures/Table/result_label" : "Textures/Table/result_label_red";
}

void TableRound::NoteBallHome() {
    // The home recorded here is where StartSpin and ResetWheel put the ball back, so it has to be
    // taken while the ball still stands there under its own parent.
    if (ball == nullptr) return;
    ballHome_ = ball->rect().localPosition();
    ballParent_ = ball->parent();
}

void TableRound::AnnounceResult(const ResultLine& line) {
    using Motion = ResultBanner::Motion;
    // Calm is tested first: reduced motion sets reducedRound_ as well, so the other order would
    // give it the quick banner.
    if (resultBanner)
        resultBanner->Show(line, calmRound_      ? Motion::Calm
                                 : reducedRound_ ? Motion::Quick
                                                 : Motion::Full);
    // The tier outranks the straight-up call, so a straight-up win that reaches a tier gets one
    // call, the tier's.
    const char* call = line.tier == ResultLine::Tier::Mega   ? "Audios/f/megawin"
                       : line.tier == ResultLine::Tier::Huge ? "Audios/f/hugewin"
                       : line.tier == ResultLine::Tier::Big  ? "Audios/f/bigwin"
                       : line.straightUp                     ? "Audios/f/straightup"
                                                             : nullptr;
    if (call && SoundOn()) owner_.StartRoutine(CallMoment(call));
}

// The clip is taken by value, since the routine goes on after the caller's argument is gone.
engine::Routine TableRound::CallMoment(std::string clip) {
    // After the croupier has named the number (each clip ends within a second).
    while (reading_ || engine::Time::realtimeSinceStartup < lastCallAt_ + 1)
        co_await engine::NextFrame();
    table_.PlayTableSound(clip);
}

// ---- A. The spin button ----

void TableRound::Spin() {
    if (!GameDataManager::GameData || !table_.Allow(bets_.StakeFor(bets_.UserTotalBetMoney)))
        return;
    if (resultBanner) resultBanner->Hide(0);
    // A spin pressed while the last result is still on show (bets are taken from the
    // settlement on) ends that display first, so its closing reset cannot stop this wheel.
    if (resultShowing_) {
        if (spinResult) engine::KillTweens(spinResult);
        // The delayed calls that end a display are registered with this object as target, so this
        // cancels a ResultDisplayEnded still to come from one of them.
        engine::TweenManager::Instance().KillTarget(this);
        resultShowing_ = false;
        ResetWheel();
    }
    Tombstone& ledger = Tombstone::Instance();
    ledger.AchieveAddFactor(AchievementStatus::SpinFever, 1);
    table_.SetColliderStatus(false);
    Begin();
    table_.DisableBtn();
    ledger.AddResource(-bets_.UserTotalBetMoney, Tombstone::kChips, "Bet", 0);
    table_.SetChipTotalBet(0);
    Record().PlayerGift = std::min(AddToCount(Record().PlayerGift, 1), 20);
    SpinResult = DrawNumber();
    // The drawn round reaches the disk before its result shows, in one save with the stake's
    // leaving: a launch after a crash books this round's result (RoundInFlight), win or
    // loss, and never draws the same nonce again for new bets.
    if (table_.CountsInSession())
        SaveService::SetRoundInFlight(
            RoundInFlight{ledger.PlayModeId, SpinResult, bets_.UserActions}.Encode());
    SaveBooked();
    // The croupier's call of this number is decoded over the next frames, well before the
    // ball lands.
    if (SoundOn()) {
        std::vector<std::string> calls;
        for (const std::string& name : WinNumClips(SpinResult))
            calls.push_back("Audios/" + name);
        owner_.StartRoutine(AudioSource::LoadAhead(std::move(calls)));
    }
    // The stacks ride on the table while it slides; TableBack hands the layer back to ui before
    // they are settled.
    moveLayer->SetParent(tableNode);
    // Reduced motion and quick spin shorten the run only: the number is drawn above, the
    // same either way.
    const ComfortSettings switches = ComfortSettings::Current();
    // Fixed at the press for the whole round: AnnounceResult reads these flags later, so a switch
    // changed in between has its effect on the next spin.
    reducedRound_ = switches.ReducedMotion || switches.QuickSpin;
    calmRound_ = switches.ReducedMotion;
    StartSpin(SpinResult);
    if (spin_.tableSlideSeconds > 0) {
        engine::LocalMoveX(tableNode, spin_.tableSlideX, spin_.tableSlideSeconds)
            .SetEase(engine::Ease::InOutBack)
            .SetRealTime();
    }
    bets_.RememberLast();
    rebetPending_ = true;
    // Clear goes grey with the wheel turning, rebet while its decision is pending.
    table_.RefreshButtons();
}

int32_t TableRound::DrawNumber() {
    engine::Random& random = engine::GetRandom();
    if (random.ForcedPending() > 0) {
        const int32_t forced = wheel->DrawPocket(random);
        engine::Debugger::Log("Round {0}: fixed by a test driver, not drawn from the seed pair",
                              NumText(forced));
        return forced;
    }
    return FairSeeds::Draw(Record(), wheel->PocketCount());
}

void TableRound::Begin() {
    winNum = 0;
    startRoll = true;
    settledAtOnce_ = false;
}

bool TableRound::RoundInProgress() const {
    // These end at different times: startRoll at the settlement, the label with its display, the
    // pot when the winnings are booked, and settled stacks when their nodes are gone. The round
    // counts as over once the last has ended.
    return startRoll || resultShowing_ || rebetPending_ || HasPendingCollect() || StacksLeaving();
}

bool TableRound::StacksLeaving() const {
    if (moveLayer == nullptr) return false;
    for (const auto& child : moveLayer->children()) {
        if (child->destroyed()) continue;
        if (const auto* info = child->GetComponent<BetInfo>(); info && info->settled) return true;
    }
    return false;
}

bool TableRound::ResultOnShow() const {
    return resultShowing_ || (resultBanner && resultBanner->MomentShowing());
}

int64_t TableRound::TotalShown() const {
    // After a stake of 50 is settled, 50 stays on show while its stacks leave. A new chip of 10
    // makes it 10 at once, since fresh bets take precedence.
    if (bets_.UserTotalBetMoney > 0 || startRoll || !StacksLeaving())
        return bets_.UserTotalBetMoney;
    return settledStake_;
}

bool TableRound::HasPendingCollect() {
    return Tombstone::Instance().PendingCoin("Collect") != 0;
}

// ---- B. Wheel and ball ----

void TableRound::StartSpin(int32_t num) {
    spin_ = SpinTimings::For(reducedRound_, roleTime);
    ballAngle = BallAngleOf(num, *wheel);
    if (ball) {
        // BallLands left the ball under front. Back under its own parent it runs free of the
        // wheel's turn, and ballHome_ is measured there.
        if (ballParent_ && ball->parent() != ballParent_) ball->SetParent(ballParent_, false);
        ball->rect().localRotation = 0;
        ball->rect().pivot = {0.5f, -0.3f};
        ball->rect().SetLocalPosition(ballHome_);
    }
    table_.PlayTableSound("Audios/ballrolling");
    if (front) {
        engine::LocalRotate(front, spin_.wheelTurn, spin_.wheelSeconds)
            .SetEase(engine::Ease::Linear)
            .SetRealTime()
            .OnComplete([this] {
                ballStatic = false;
                spinStop = true;
            });
    }
    roll = true;
    pivotTime = spin_.ballSeconds;
    if (ball) {
        // For a ballAngle of 200 the full run turns the ball 1280 degrees, as the wheel stands at
        // -360 when it lands. In the reduced run the wheel stands at -40, so 160 degrees put the
        // ball at 200 in the wheel's frame.
        engine::LocalRotate(ball, spin_.BallTurn(ballAngle), spin_.ballSeconds)
            .SetEase(engine::Ease::Linear)
            .SetRealTime()
            .OnComplete([this] { BallLands(); });
    } else {
        engine::DelayedCall(
            spin_.ballSeconds, [this] { BallLands(); }, engine::TimeBase::Real)
            .SetTarget(this);
    }
}

// ---- C. The ball lands ----

void TableRound::BallLands() {
    table_.PlayTableSound("Audios/ballfall");
    ballStatic = true;
    // From here the ball turns with the wheel; FrameStep holds it at ballAngle, now measured in
    // the wheel's frame, while ballStatic is set.
    if (ball && front) ball->SetParent(front, true);
    if (spinShowResultText) spinShowResultText->text = NumText(SpinResult);
    if (spinShowResultBg) spinShowResultBg->SetActive(true);
    if (SoundOn()) readRoutine_ = owner_.StartRoutine(StartReadWinNum(WinNumClips(SpinResult)));
}

// For black, 17, odd the clips start at 0, 1 and 2 seconds and reading_ falls with the last start.
// lastCallAt_ then makes CallMoment wait one second more, until 3.
engine::Routine TableRound::StartReadWinNum(std::vector<std::string> names) {
    reading_ = true;
    while (!names.empty()) {
        const std::string first = names.front();
        names.erase(names.begin());
        if (audio) audio->PlayOneShot(AudioClip{"Audios/" + first});
        lastCallAt_ = engine::Time::realtimeSinceStartup;
        if (names.empty()) break;
        co_await engine::WaitSeconds(1);
    }
    reading_ = false;
}

// ---- D. The wheel stops: the result display ----

void TableRound::ShowResult() {
    table_.EnableSpin(false);
    resultShowing_ = true;
    if (!spin_.resultAnimated) {
        ShowResultStill();
        return;
    }
    if (spinResult) {
        spinResult->rect().localScale = {4, 4, 4};
        spinResult->SetActive(true);
        if (spinResultText) {
            spinResultText->text = NumText(SpinResult);
            spinResultText->color = engine::Color{255, 255, 255, 0};
            engine::Fade(spinResultText, 1, 0.5f).SetRealTime();
        }
        if (spinResultImage) {
            spinResultImage->sprite = ResultLabelSprite(SpinResult);
            spinResultImage->color = engine::Color{255, 255, 255, 0};
            engine::Fade(spinResultImage, 1, 0.5f).SetRealTime();
        }
        const float in = spin_.resultIn;
        engine::Scale(spinResult, 1, in).SetEase(engine::Ease::InQuart).SetRealTime();
        engine::LocalMove(spinResult, kResultLabelRest, 1).SetDelay(in).SetRealTime();
        // The pulses: 1.8 and back, a slow swell to 1.2, a to-and-fro on game time, six quick
        // bounces (to labelOutAt), then away and gone at resultSeconds.
        engine::Node* label = spinResult;
        // The steps add up to the SpinTimings marks when game time runs at normal speed: 0.5 in,
        // 0.4 up, 0.2 down and 0.8 swell reach 1.9; two times 0.4 make 2.7; six times 0.15 make
        // 3.6, labelOutAt. The last 0.3 ends at 3.9, resultSeconds.
        const float out = spin_.resultSeconds - spin_.labelOutAt;
        engine::Scale(label, 1.8f, 0.4f).SetDelay(in).SetRealTime();
        engine::Scale(label, 1, 0.2f).SetDelay(in + 0.4f).SetRealTime();
        engine::Scale(label, 1.2f, 0.8f)
            .SetDelay(in + 0.6f)
            .SetRealTime()
            .OnComplete([this, label, out] {
                engine::Scale(label, 1, 0.4f)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .OnComplete([this, label, out] {
                        engine::Scale(label, 1, 0.15f)
                            .SetLoops(6, engine::LoopType::Yoyo)
                            .SetEase(engine::Ease::InOutBounce)
                            .SetRealTime()
                            .OnComplete([this, label, out] {
                                engine::Scale(label, 4, out).SetRealTime();
                                if (spinResultImage)
                                    engine::Fade(spinResultImage, 0, out).SetRealTime();
                                if (spinResultText) {
                                    engine::Fade(spinResultText, 0, out)
                                        .SetRealTime()
                                        .OnComplete([this] { ResultDisplayEnded(); });
                                } else {
                                    // The text's fade carries the end of the display, so a label
                                    // without text needs a timer of the same length, or the tray
                                    // would stay shut.
                                    engine::DelayedCall(
                                        out, [this] { ResultDisplayEnded(); },
                                        engine::TimeBase::Real)
                                        .SetTarget(this);
                                }
                            });
                    });
            });
    } else {
        engine::DelayedCall(
            spin_.resultSeconds, [this] { ResultDisplayEnded(); }, engine::TimeBase::Real)
            .SetTarget(this);
    }
    // Starts at 0.5 and takes 1.7 - 0.5 = 1.2 seconds. The settlement hangs on this tween's end,
    // well before the label has gone at 3.9.
    engine::LocalMove(tableNode, {0, 0, 0}, spin_.settleAt - spin_.resultIn)
        .SetDelay(spin_.resultIn)
        .SetEase(engine::Ease::InOutBack, 1.5f)
        .SetRealTime()
        .OnComplete([this] { TableBack(); });
}

void TableRound::ShowResultStill() {
    // The label where it rests, over the wheel, at full size and opaque; the table never
    // moved, so the bets settle now.
    if (spinResult) {
        // Stops tweens left on the label, which would overwrite the values set next.
        engine::KillTweens(spinResult);
        spinResult->rect().localScale = {1, 1, 1};
        spinResult->rect().SetLocalPosition(kResultLabelRest);
        spinResult->SetActive(true);
        if (spinResultText) {
            spinResultText->text = NumText(SpinResult);
            spinResultText->color = engine::Color{255, 255, 255, 255};
        }
        if (spinResultImage) {
            spinResultImage->sprite = ResultLabelSprite(SpinResult);
            spinResultImage->color = engine::Color{255, 255, 255, 255};
        }
    }
    engine::DelayedCall(
        spin_.resultSeconds, [this] { ResultDisplayEnded(); }, engine::TimeBase::Real)
        .SetTarget(this);
    TableBack();
}

void TableRound::TableBack() {
    moveLayer->SetParent(ui);
    moveLayer->rect().anchoredPosition = {0, 0};
    if (spinShowResultBg) spinShowResultBg->SetActive(false);
    showSpinNumList = CheckNum(SpinResult, *wheel);
    ShowSpinNum(showSpinNumList);
    CheckBetSuccess(SpinResult);
}

void TableRound::ResultDisplayEnded() {
    resultShowing_ = false;
    if (resultBanner) resultBanner->EndOfDisplay();
    ResetWheel();
    table_.InitBetStatus();
}

void TableRound::ResetWheel() {
    // Tweens are killed before each value is reset, as a running one would write over it. Spin and
    // SettleNow call this too, so it has to work in the middle of a display as well.
    if (spinResult) {
        engine::KillTweens(spinResult);
        spinResult->SetActive(false);
        spinResult->rect().SetLocalPosition({-3, 5, 0});
        spinResult->rect().localScale = {1, 1, 1};
    }
    if (ball) {
        engine::KillTweens(ball);
        ball->rect().pivot = {0.5f, -0.3f};
        // Parent before position: ballHome_ is a local position under ballParent_ and would land
        // elsewhere under front.
        if (ballParent_) ball->SetParent(ballParent_, false);
        ball->rect().SetLocalPosition(ballHome_);
        ball->rect().localRotation = 0;
    }
    if (front) {
        engine::KillTweens(front);
        front->rect().localRotation = 0;
    }
}

// ---- E. Settlement ----

void TableRound::CheckBetSuccess(int32_t num) {
    Settle(num, /*animate=*/true);
}

void TableRound::Settle(int32_t num, bool animate) {
    Tombstone& ledger = Tombstone::Instance();
    const engine::Vector3 o(-100, table_.LayoutRatio() * static_cast<float>(engine::Screen::height),
                            0);
    const engine::Vector3 to = table_.ChipInfoWorldPos();
    // BetInfos is empty from here on, so chips placed during the animation build new stacks.
    // Outcomes[i] belongs to stacks[i], because bets is filled in the same order.
    const std::vector<BetInfo*> stacks = bets_.TakeStacks();
    // What every stack wins is the plain settlement's (SettleRound); what follows books it in
    // the order and at the times of the animation.
    std::vector<UserAction> bets;
    bets.reserve(stacks.size());
    for (const BetInfo* info : stacks)
        bets.push_back(info->userAction);
    const RoundResult round = SettleRound(bets, num, *payouts);
    winNum = round.WinSum;
    const int64_t paid = round.TotalCredit;
    int32_t bestMultiple = 0;
    for (const BetOutcome& outcome : round.Outcomes)
        bestMultiple = std::max(bestMultiple, outcome.Multiple);

    bool lost = false;
    // Winners found before the first loser wait, because their delays depend on whether a loser
    // follows. For win, loss, win the first is credited after 2.45 seconds and the third after
    // 2.5, both starting their flight after 1; without a loss it is 1.45 and 0.
    std::vector<size_t> waiting;
    auto pay = [&](size_t i, float winDelay, float creditDelay) {
        BetInfo* info = stacks[i];
        table_.AddCoin(round.Outcomes[i].Credit, creditDelay);
        if (animate)
            info->Win(tableNode, o, to, winDelay);
        else
            engine::Destroy(info->node());
    };
    for (size_t i = 0; i < stacks.size(); ++i) {
        BetInfo* info = stacks[i];
        info->HideNumInfo();
        info->settled = true;
        if (!round.Outcomes[i].Won) {
            if (animate)
                info->Lose(o);
            else
                engine::Destroy(info->node());
            lost = true;
        } else if (lost) {
            pay(i, spin_.paidAfterLoss, spin_.creditLate);
        } else {
            waiting.push_back(i);
        }
    }
    for (size_t i : waiting)
        pay(i, lost ? spin_.paidAfterLoss : 0.f, lost ? spin_.creditAfterLoss : spin_.creditAfter);

    BookRoundCounters(ledger, Record(), round);
    // Booked: the next save holds the winnings (every save credits the pots) and drops the
    // round in flight with them.
    SaveService::SetRoundInFlight("");
    // Read before the total is zeroed; the session, the experience, the result line and
    // settledStake_ use it below.
    const int32_t stake = bets_.UserTotalBetMoney;
    if (table_.CountsInSession()) SessionSummary::Current().Book(stake, paid);
    // From here SettleNow no longer settles this round, it just books the pot.
    startRoll = false;
    table_.RefreshHistoryList();
    bets_.UserActions.clear();
    table_.AddExp(Tombstone::CalcExp(stake));
    engine::Debugger::Log("Round {0}: stake {1}, paid {2}", NumText(num), stake, paid);
    if (animate) AnnounceResult(ResultLine::Of(stake, paid, bestMultiple));
    bets_.UserTotalBetMoney = 0;
    // Set before TotalShown is asked, which may return it.
    settledStake_ = stake;
    table_.ShowTotal(TotalShown());
    // When the table is being left or is inactive, an unanimated settlement skips EndRound and
    // drops the pending rebet itself; otherwise RoundInProgress would stay true.
    if (animate || (!leaving && owner_.isActiveAndEnabled()))
        table_.EndRound(lost ? spin_.rebetAfterLoss : spin_.rebetAfter);
    else
        rebetPending_ = false;
    table_.EnableBtn();
    // A round without winnings is booked in full now; one with winnings when they land.
    if (!instantSettle_ && paid == 0) SaveBooked();
}

void TableRound::SaveBooked() {
    if (GameDataManager::GameData) SaveService::TrySaveData();
}

void TableRound::Credit(int64_t coin, float delay) {
    // The pot is filled at once and booked later, so with winnings HasPendingCollect is true in
    // between and SettleNow can book them early.
    Tombstone::Instance().AddTempResource("Collect", coin, Tombstone::kChips);
    if (instantSettle_) return;  // SettleNow books the pot itself
    owner_.StartRoutine(AddCoinEffect("Collect", delay));
}

void TableRound::CreditExp(int32_t exp) {
    Tombstone& ledger = Tombstone::Instance();
    ledger.AddTempResource("Collect", exp, Tombstone::kExp);
    ledger.ClearAndSave("Collect", Tombstone::kExp);
}

engine::Routine TableRound::AddCoinEffect(std::string key, float delay) {
    co_await GameHelper::WaitForRealSeconds(delay);
    Tombstone& ledger = Tombstone::Instance();
    // Asked before the pot is emptied. Several credits share one pot, so a routine that wakes to
    // find it already booked does not save again.
    const bool credits = ledger.PendingCoin(key) != 0;
    ledger.ClearAndSave(key, Tombstone::kChips);
    // Chips placed while the credit was on its way stay off the shown balance.
    if (key == "Collect") table_.SetChipTotalBet(bets_.UserTotalBetMoney);
    // A killed app must not lose a round (or a gift) once its chips have landed.
    if (credits) SaveBooked();
}

// ---- Instant settlement of a round that would be cut off ----

bool TableRound::SettleNow() {
    if (!GameDataManager::GameData) return false;
    Tombstone& ledger = Tombstone::Instance();
    const bool booked = startRoll || HasPendingCollect();
    if (startRoll) {
        // Keeps Credit from starting its delayed routine and Settle from saving; the pot is booked
        // once at the end.
        instantSettle_ = true;
        // Their callbacks could still reach TableBack, and with it a second settlement, so they
        // have to be gone before Settle runs.
        for (engine::Node* n : {front, ball, tableNode, spinResult})
            if (n) engine::KillTweens(n);
        engine::TweenManager::Instance().KillTarget(this);
        if (readRoutine_) owner_.StopRoutine(readRoutine_);
        reading_ = false;
        // Otherwise FrameStep would go on dropping the ball or report a wheel stop for a finished
        // round.
        roll = false;
        ballStatic = false;
        spinStop = false;
        if (tableNode) tableNode->rect().SetLocalPosition({0, 0, 0});
        if (moveLayer && ui && moveLayer->parent() != ui) {
            moveLayer->SetParent(ui);
            moveLayer->rect().anchoredPosition = {0, 0};
        }
        Settle(SpinResult, /*animate=*/false);
        instantSettle_ = false;
        settledAtOnce_ = true;
        ResetWheel();
        if (resultBanner) resultBanner->Hide(0);
        resultShowing_ = false;  // its closing tweens are gone with the wheel's
        if (!leaving && owner_.isActiveAndEnabled()) {
            // The player comes back to the result and an open tray.
            if (spinShowResultText) spinShowResultText->text = NumText(SpinResult);
            if (spinShowResultBg) spinShowResultBg->SetActive(true);
            showSpinNumList = CheckNum(SpinResult, *wheel);
            ShowSpinNum(showSpinNumList);
            table_.InitBetStatus();
        }
    }
    // Winnings still waiting for their flying chips are booked now, once.
    ledger.ClearAndSave("Collect", Tombstone::kChips);
    table_.SetChipTotalBet(bets_.UserTotalBetMoney);
    return booked;
}

// ---- F. Blinking the winning squares ----

void TableRound::ShowSpinNum(const std::vector<std::string>& numList) {
    if (numList.empty()) return;
    showtime = 0;
    // One blink at a time: two routines would share showtime and clear each other's mask.
    if (blinkRoutine_) owner_.StopRoutine(blinkRoutine_);
    blinkRoutine_ = owner_.StartRoutine(StartShowSpinNums(numList));
}

engine::Routine TableRound::StartShowSpinNums(std::vector<std::string> numList) {
    // showtime is raised before the test, so a limit of 5 gives four blinks of 0.6 seconds each.
    // The second test ends the routine without another pass when the limit was lowered during a
    // wait.
    while (true) {
        ++showtime;
        if (showtime >= ShowTimeMaxCount) break;
        table_.ShowArea(numList);
        co_await engine::WaitRealSeconds(0.3);
        table_.ClearMaskAll();
        co_await engine::WaitRealSeconds(0.3);
        if (showtime >= ShowTimeMaxCount) break;
    }
}

void TableRound::StopShowSpinNums() {
    // Puts the limit below the current count, so the loop stops at its next test and lights
    // nothing more.
    ShowTimeMaxCount = showtime - 1;
    table_.ClearMaskAll();
}

// ---- The frame tail's part ----

void TableRound::FrameStep() {
    if (ballStatic && ball) ball->rect().localRotation = ballAngle;
    if (spinStop) {
        spinStop = false;
        table_.SpinStop();
    }
    if (roll) {
        pivotTime -= engine::Time::deltaTime;
        if (ball) {
            // The pivot rises from -0.3 to past 0.185, that is 0.485. At 0.5 a second this takes
            // 0.97 of the full run's last second; at 1 a second, 0.485 of the reduced run's last
            // half second.
            if (pivotTime < spin_.dropBefore) {
                ball->rect().pivot.y += spin_.dropRate * engine::Time::deltaTime;
                if (ball->rect().pivot.y > 0.185f) roll = false;
            }
            // Set again after the pivot has moved, so the pivot stays at the home point and the
            // ball closes in on it.
            ball->rect().SetLocalPosition(ballHome_);
        } else if (pivotTime < 0) {
            roll = false;
        }
    }
}

}  // namespace game
