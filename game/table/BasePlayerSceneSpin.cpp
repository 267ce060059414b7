// The spin: the press, the draw, wheel and ball, the landing and the announcer, the result
// display, the settlement through the ledger, the level-up rule, the history strip, and the
// frame tail. A round in flight that would be cut off is settled at once (SettleNow).
#include <algorithm>
#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Tombstone.h"
#include "game/rewards/LevelUpRule.h"
#include "game/rewards/LevelUpShow.h"
#include "game/rules/BetLayout.h"
#include "game/rules/Payout.h"
#include "game/rules/ResultLine.h"
#include "game/rules/Saturate.h"
#include "game/rules/SettleRound.h"
#include "game/rules/Wheel.h"
#include "game/shell/ComfortSettings.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/GameHelper.h"
#include "game/shell/PlayMode.h"
#include "game/shell/XmlConfig.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/BetInfo.h"
#include "game/table/ResultBanner.h"
#include "game/table/SessionSummary.h"
#include "game/table/SpinStatistics.h"
#include "game/table/SpinTimings.h"
#include "game/table/TrayLabel.h"
#include "game/ui/AudioSource.h"
#include "game/ui/ICoinEffect.h"
#include "game/ui/IGroupFinishPanel.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/NeighbourCalls.h"

namespace game {
namespace {

// Callers must have checked GameData first, as this dereferences it without a test.
GameData& Record() {
    return *GameDataManager::GameData;
}

// With no player record loaded, the sound counts as on.
bool SoundOn() {
    return !GameDataManager::GameData || GameDataManager::GameData->IsSoundOpen;
}

}  // namespace

// Turns a pocket into the angle of its middle, counted back from 360. Index 0 lands half a step
// short of 360, index 1 one and a half steps short. A number that is not on the wheel gives 0.
float BasePlayerScene::BallAngleOf(int32_t num) {
    const int32_t i = WheelIndexOf(num);
    if (i < 0) return 0;
    const double step = 360.0 / kPocketCount;
    return static_cast<float>(360.0 - (step * 0.5 + step * i));
}

// The clips come in the order they are read out: colour, number, parity. 8 gives its colour, "f/8"
// and "f/even"; a number outside 1 to 36, such as 0, has neither colour nor parity and gives its
// own clip alone.
std::vector<std::string> BasePlayerScene::WinNumClips(int32_t num) {
    std::vector<std::string> names;
    const bool inner = num >= 1 && num <= 36;
    if (inner) names.push_back(IsBlackNum(num) ? "f/black" : "f/red");
    names.push_back("f/" + std::to_string(num));
    if (inner) names.push_back(num % 2 == 1 ? "f/odd" : "f/even");
    return names;
}

std::string BasePlayerScene::ResultLabelSprite(int32_t num) {
    // The board's colours: 0 and 00 green, then the black table.
    if (num == 0 || num == kDoubleZero) return "Textures/Table/result_label_green";
    // Red is whatever the black table does not hold, so the green numbers must be sorted out
    // before this line.
    return IsBlackNum(num) ? "Textures/Table/result_label" : "Textures/Table/result_label_red";
}

// Settle calls this only for an animated round, so a round settled at once shows no banner and
// makes no call.
void BasePlayerScene::AnnounceResult(const ResultLine& line) {
    if (resultBanner_) resultBanner_->Show(line, reducedRound_);
    if (line.straightUp && SoundOn()) StartRoutine(CallStraightUp());
}

// Waits on both marks that StartReadWinNum leaves: reading_ drops as the last clip starts, and
// lastCallAt_ is the time of that start. A last clip started at 12.0 s holds this call back until
// 13.0 s.
engine::Routine BasePlayerScene::CallStraightUp() {
    // After the croupier has named the number (each clip ends within a second).
    while (reading_ || engine::Time::realtimeSinceStartup < lastCallAt_ + 1)
        co_await engine::NextFrame();
    PlayTableSound("Audios/f/straightup");
}

// ---- A. The spin button ----

void BasePlayerScene::Spin() {
    // The stake must pass the placement rule at the press (chips may have been placed while
    // the last winnings were still on their way).
    if (!GameDataManager::GameData || !Allow(StakeFor(UserTotalBetMoney))) return;
    // Hidden without a fade, as the banner still belongs to the round before.
    if (resultBanner_) resultBanner_->Hide(0);
    // A spin pressed while the last result is still on show (bets are taken from the
    // settlement on) ends that display first, so its closing reset cannot stop this wheel.
    if (resultShowing_) {
        if (spinResult) engine::KillTweens(spinResult);
        // Removes the delayed calls bound to this scene, among them the one that would run
        // ResultDisplayEnded in the middle of the new spin.
        engine::TweenManager::Instance().KillTarget(this);
        resultShowing_ = false;
        ResetWheel();
    }
    Tombstone& ledger = Tombstone::Instance();
    ledger.AchieveAddFactor(AchievementStatus::SpinFever, 1);
    winNum = 0;
    SetColliderStatus(false);
    startRoll = true;
    // From here until Settle clears it, startRoll marks a stake that is taken but not settled.
    // SettleNow relies on it to know whether there is a round to finish.
    settledAtOnce_ = false;
    DisableBtn();
    // The stake leaves the ledger before the number is drawn. Settlement therefore only adds
    // credits and never takes the stake again.
    ledger.AddResource(-UserTotalBetMoney, Tombstone::kChips, "Bet", 0);
    // The stake is now out of the balance itself, so no placed chips are left to hold back from
    // the shown amount.
    SetChipTotalBet(0);
    // Counts the spins up to 20 and stays there: 19 becomes 20, and 20 remains 20.
    Record().PlayerGift = std::min(AddToCount(Record().PlayerGift, 1), 20);
    // The result is fixed here, before anything moves. The wheel, the label and both ways of
    // settling read this one value, so a round that is cut off still settles on the same number.
    SpinResult = DrawPocket(engine::GetRandom());
    // The stacks hang under the table for the run, so they slide along with it. TableBack or
    // SettleNow returns the layer to UIParent.
    MoveLayer->SetParent(TableParent);
    // Reduced motion and quick spin shorten the run only: the number is drawn above, the
    // same either way.
    const ComfortSettings switches = ComfortSettings::Current();
    // Must be set before StartSpin, which picks the round's timings from it.
    reducedRound_ = switches.ReducedMotion || switches.QuickSpin;
    StartSpin(SpinResult);
    // StartSpin has just filled spin_, so this test cannot move above it. With zero slide seconds
    // the table stays where it is.
    if (spin_.tableSlideSeconds > 0) {
        engine::LocalMoveX(TableParent, spin_.tableSlideX, spin_.tableSlideSeconds)
            .SetEase(engine::Ease::InOutBack)
            .SetRealTime();
    }
    // Copies for the rebet, taken now because Settle empties UserActions and sets the total to
    // zero.
    LastUserActions = UserActions;
    LastUserTotalBetMoney = UserTotalBetMoney;
    hasLastUserActions = true;
    // Keeps RoundInProgress true beyond the settlement, until AfterEndRound or a settlement
    // without that routine clears it.
    rebetPending_ = true;
    EnableButton(ClearBetBtn, false);
}

// The parts of a round end at different times: startRoll drops at the settlement, while the result
// label, the credit, the leaving stacks and the rebet delay may each last longer. The round is
// over only when none of them is left.
bool BasePlayerScene::RoundInProgress() const {
    return startRoll || resultShowing_ || rebetPending_ || HasPendingCollect() || StacksLeaving();
}

// Settle has already taken these stacks out of BetInfos, so they can only be found as children of
// the layer. Destroyed nodes may still be listed there and are skipped.
bool BasePlayerScene::StacksLeaving() const {
    if (MoveLayer == nullptr) return false;
    for (const auto& child : MoveLayer->children()) {
        if (child->destroyed()) continue;
        if (const auto* info = child->GetComponent<BetInfo>(); info && info->settled) return true;
    }
    return false;
}

// ---- B. Wheel and ball ----

void BasePlayerScene::StartSpin(int32_t num) {
    // Every duration of this round comes from this one set; SpinStop and Settle read it again
    // later, so it must not change before the round is over.
    spin_ = SpinTimings::For(reducedRound_, roleTime);
    ballAngle = BallAngleOf(num);
    if (Ball) {
        // After a landing the ball hangs under Front. It has to return to its own parent, or it
        // would turn with the wheel during the run.
        if (ballParent_ && Ball->parent() != ballParent_) Ball->SetParent(ballParent_, false);
        Ball->rect().localRotation = 0;
        // A pivot below the ball's own rectangle makes a plain rotation carry the ball round in a
        // circle. FrameTail later raises the pivot, which narrows that circle.
        Ball->rect().pivot = {0.5f, -0.3f};
        Ball->rect().SetLocalPosition(ballHome_);
    }
    PlayTableSound("Audios/ballrolling");
    if (Front) {
        engine::LocalRotate(Front, spin_.wheelTurn, spin_.wheelSeconds)
            .SetEase(engine::Ease::Linear)
            .SetRealTime()
            .OnComplete([this] {
                // Only flags are set here; FrameTail sees spinStop on its next run and starts the
                // result display. Clearing ballStatic ends the pinning of the ball's angle.
                ballStatic = false;
                spinStop = true;
            });
    }
    // Starts the countdown in FrameTail that decides when the ball drops inward.
    roll = true;
    pivotTime = spin_.ballSeconds;
    if (Ball) {
        engine::LocalRotate(Ball, spin_.BallTurn(ballAngle), spin_.ballSeconds)
            .SetEase(engine::Ease::Linear)
            .SetRealTime()
            .OnComplete([this] { BallLands(); });
    } else {
        // Without a ball node the landing still comes after the same time. Binding the call to
        // this scene lets KillTarget cancel it.
        engine::DelayedCall(
            spin_.ballSeconds, [this] { BallLands(); }, engine::TimeBase::Real)
            .SetTarget(this);
    }
}

// ---- C. The ball lands ----

void BasePlayerScene::BallLands() {
    PlayTableSound("Audios/ballfall");
    ballStatic = true;
    // Keeps the ball's place on screen while making it a child of the wheel, so from now on it
    // rides along with its pocket.
    if (Ball && Front) Ball->SetParent(Front, true);
    if (spinShowResultText) spinShowResultText->text = NumText(SpinResult);
    if (spinShowResultBg) spinShowResultBg->SetActive(true);
    // The handle is kept so that SettleNow can stop the reading halfway.
    if (SoundOn()) readRoutine_ = StartRoutine(StartReadWinNum(WinNumClips(SpinResult)));
}

// Starts one clip per second, so three clips start at 0, 1 and 2 s, and reading_ drops at 2 s
// while the last one may still sound. The list is taken by value because the coroutine outlives
// the caller's temporary.
engine::Routine BasePlayerScene::StartReadWinNum(std::vector<std::string> names) {
    reading_ = true;
    while (!names.empty()) {
        const std::string first = names.front();
        names.erase(names.begin());
        if (tableAudio) tableAudio->PlayOneShot(AudioClip{"Audios/" + first});
        lastCallAt_ = engine::Time::realtimeSinceStartup;
        if (names.empty()) break;
        co_await engine::WaitSeconds(1);
    }
    reading_ = false;
}

// ---- D. The wheel stops: the result display ----

void BasePlayerScene::SpinStop() {
    EnableButton(SpinBtn, false);
    // Set before either form of the display starts. Spin checks it to know that a display must be
    // closed first.
    resultShowing_ = true;
    // The still display settles within this same call; the animated one settles when the table has
    // slid back.
    if (!spin_.resultAnimated) {
        ShowResultStill();
        return;
    }
    // The label starts four times its size and fully transparent, then shrinks and fades in.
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
        // The time left for the label's exit, so that growing and fading both finish at
        // resultSeconds.
        const float out = spin_.resultSeconds - spin_.labelOutAt;
        engine::Scale(label, 1.8f, 0.4f).SetDelay(in).SetRealTime();
        engine::Scale(label, 1, 0.2f).SetDelay(in + 0.4f).SetRealTime();
        // This swell ends at in + 1.4 s. Two legs of 0.4 s and six of 0.15 s follow, which brings
        // the exit to about in + 3.1 s. The later steps start from completions instead of fixed
        // delays, so they still follow on when the game-time step takes longer in real time.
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
                                    // Stands in for the text's fade, whose completion otherwise
                                    // closes the display; exactly one of the two branches does so.
                                    engine::DelayedCall(
                                        out, [this] { ResultDisplayEnded(); },
                                        engine::TimeBase::Real)
                                        .SetTarget(this);
                                }
                            });
                    });
            });
    } else {
        // With no label to animate, the display still lasts its full time and closes the same way.
        engine::DelayedCall(
            spin_.resultSeconds, [this] { ResultDisplayEnded(); }, engine::TimeBase::Real)
            .SetTarget(this);
    }
    // The slide starts at resultIn and lasts settleAt - resultIn, so it ends at settleAt; with 1
    // and 3 s it runs for 2 s. Its completion is what settles an animated round, so whoever kills
    // this tween must settle the round, as SettleNow does.
    engine::LocalMove(TableParent, {0, 0, 0}, spin_.settleAt - spin_.resultIn)
        .SetDelay(spin_.resultIn)
        .SetEase(engine::Ease::InOutBack, 1.5f)
        .SetRealTime()
        .OnComplete([this] { TableBack(); });
}

void BasePlayerScene::ShowResultStill() {
    // The label where it rests, over the wheel, at full size and opaque; the table never
    // moved, so the bets settle now.
    if (spinResult) {
        // Tweens still running on the label would overwrite the values set below.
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

// Brings the stacks back to the UI layer before the settlement, because their payout and loss
// animations start from where they stand there.
void BasePlayerScene::TableBack() {
    MoveLayer->SetParent(UIParent);
    MoveLayer->rect().anchoredPosition = {0, 0};
    if (spinShowResultBg) spinShowResultBg->SetActive(false);
    // The same list is kept in the member and handed to the blinking, which takes its own copy.
    showSpinNumList = CheckNum(SpinResult);
    ShowSpinNum(showSpinNumList);
    CheckBetSuccess(SpinResult);
}

// Closes the display only; the bets were settled earlier, in TableBack.
void BasePlayerScene::ResultDisplayEnded() {
    resultShowing_ = false;
    if (resultBanner_) resultBanner_->Hide(0.3f);
    ResetWheel();
    InitBetStatus();
}

// Puts label, ball and wheel back to rest, from any stage of a round. In each block the tweens are
// killed first, since a running one would move the node away again on its next step.
void BasePlayerScene::ResetWheel() {
    if (spinResult) {
        engine::KillTweens(spinResult);
        spinResult->SetActive(false);
        spinResult->rect().SetLocalPosition({-3, 5, 0});
        spinResult->rect().localScale = {1, 1, 1};
    }
    if (Ball) {
        engine::KillTweens(Ball);
        Ball->rect().pivot = {0.5f, -0.3f};
        // Leaves the wheel before the wheel's rotation is reset, so that reset does not turn the
        // ball as well.
        if (ballParent_) Ball->SetParent(ballParent_, false);
        Ball->rect().SetLocalPosition(ballHome_);
        Ball->rect().localRotation = 0;
    }
    if (Front) {
        engine::KillTweens(Front);
        Front->rect().localRotation = 0;
    }
}

// ---- E. Settlement ----

void BasePlayerScene::CheckBetSuccess(int32_t num) {
    Settle(num, /*animate=*/true);
}

// Books a whole round, with or without animation. The stake total is read for the session, the
// experience, the energy, the log and the banner, so it may be set to zero only after all of
// these.
void BasePlayerScene::Settle(int32_t num, bool animate) {
    Tombstone& ledger = Tombstone::Instance();
    // The point from which payouts fly in and to which lost stacks slide. For the payouts,
    // anchored at the lower left, an x of -100 lies beyond the left edge.
    const engine::Vector3 o(-100, ratio * static_cast<float>(engine::Screen::height), 0);
    const engine::Vector3 to = ChipInfoWorldPos();
    // Takes the stacks out of the table's list, so chips placed while the old ones are still
    // leaving start a fresh list.
    const std::vector<BetInfo*> stacks = std::move(BetInfos);
    BetInfos.clear();
    // What every stack wins is the plain settlement's (SettleRound); what follows books it in
    // the order and at the times of the animation.
    std::vector<UserAction> bets;
    // Filled in the order of stacks, so Outcomes[i] always belongs to stacks[i].
    bets.reserve(stacks.size());
    for (const BetInfo* info : stacks)
        bets.push_back(info->userAction);
    const RoundResult round = SettleRound(bets, num, config_->BetRewardList);
    winNum = round.WinSum;
    const int64_t paid = round.TotalCredit;
    // The highest multiple of the round, for the banner: 0, 2 and 35 give 35, and a round without
    // bets keeps 0.
    int32_t bestMultiple = 0;
    for (const BetOutcome& outcome : round.Outcomes)
        bestMultiple = std::max(bestMultiple, outcome.Multiple);

    // Wins met before a loss must wait, as their delay depends on whether a loss follows. With
    // stacks won, lost, won, the third is paid inside the loop with creditLate, then the first
    // after it with creditAfterLoss. Without a loss all wins wait and are paid with no delay and
    // creditAfter.
    bool lost = false;
    std::vector<size_t> waiting;
    auto pay = [&](size_t i, float winDelay, float creditDelay) {
        BetInfo* info = stacks[i];
        ledger.SpinResultModifyAchieve(info->userAction.Action);
        AddCoin(round.Outcomes[i].Credit, creditDelay);
        if (animate)
            info->Win(TableParent, o, to, winDelay);
        else
            engine::Destroy(info->node());
    };
    for (size_t i = 0; i < stacks.size(); ++i) {
        BetInfo* info = stacks[i];
        info->HideNumInfo();
        // Set before the animation starts, so StacksLeaving counts the stack until its node is
        // gone.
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

    if (winNum <= 0) {
        ledger.AchieveAddFactor(AchievementStatus::TheBlackSheep, 1);
    } else {
        ledger.AchieveAddFactor(AchievementStatus::TooLucky, 1);
        ledger.AchieveModify(AchievementStatus::LuckyDuck, static_cast<float>(winNum));
    }
    ledger.RefreshPlayModelHistory(num);
    if (CountsInSession()) SessionSummary::Current().Book(UserTotalBetMoney, paid);
    // From here SettleNow no longer settles this round; it only books winnings still in the pot.
    startRoll = false;
    RefreshHistoryList();
    UserActions.clear();
    AddExp(Tombstone::CalcExp(UserTotalBetMoney));
    Record().FavoBoxCount =
        AddToCount(Record().FavoBoxCount, Tombstone::CalcEnergy(UserTotalBetMoney));
    engine::Debugger::Log("Round {0}: stake {1}, paid {2}", NumText(num), UserTotalBetMoney, paid);
    if (animate) AnnounceResult(ResultLine::Of(UserTotalBetMoney, paid, bestMultiple));
    UserTotalBetMoney = 0;
    if (UserTotalBetMoneyText) UserTotalBetMoneyText->text = TotalBetText(0);
    // The rebet delay needs a running routine. When the scene is leaving or inactive, the flag is
    // cleared directly instead.
    if (animate || (!leaving_ && isActiveAndEnabled()))
        EndRound(lost ? spin_.rebetAfterLoss : spin_.rebetAfter);
    else
        rebetPending_ = false;
    EnableBtn();
    // A round without winnings is booked in full now; one with winnings when they land.
    if (!instantSettle_ && paid == 0) SaveBooked();
}

// Does nothing when no player record is loaded.
void BasePlayerScene::SaveBooked() {
    if (GameDataManager::GameData) GameDataManager::TrySaveData();
}

void BasePlayerScene::AddCoin(int64_t coin, float delay) {
    // All wins of a round share the pot "Collect": credits of 50 and 70 make it 120. Until it is
    // booked, HasPendingCollect keeps the round open.
    Tombstone::Instance().AddTempResource("Collect", coin, Tombstone::kChips);
    if (instantSettle_) return;  // SettleNow books the pot itself
    StartRoutine(AddCoinEffect("Collect", delay));
}

// Serves both the winnings and the gift box, told apart by the key. The key is a copy, since the
// wait outlives the caller's argument.
engine::Routine BasePlayerScene::AddCoinEffect(std::string key, float delay) {
    co_await GameHelper::WaitForRealSeconds(delay);
    Tombstone& ledger = Tombstone::Instance();
    // Must be read before the pot is booked. Another routine of the same round or SettleNow may
    // have emptied it already, and then there is nothing to save.
    const bool credits = ledger.PendingCoin(key) != 0;
    ledger.ClearAndSave(key, Tombstone::kChips);
    // Chips placed while the credit was on its way stay off the shown balance.
    if (key == "Collect") SetChipTotalBet(UserTotalBetMoney);
    // A killed app must not lose a round (or a gift) once its chips have landed.
    if (credits) SaveBooked();
}

// Experience goes through the ledger's pot like chips do, but is booked at once without waiting
// for an animation.
void BasePlayerScene::AddExp(int32_t exp) {
    Tombstone& ledger = Tombstone::Instance();
    ledger.AddTempResource("Collect", exp, Tombstone::kExp);
    ledger.ClearAndSave("Collect", Tombstone::kExp);
    if (instantSettle_) return;  // levelled up when the next table opens
    LevelUpEffect();
    if (auto* bar = FindNeighbour<game::LevelInfo>(LevelInfo, "LevelInfo::AddExpEffect"))
        bar->AddExpEffect();
}

void BasePlayerScene::EndRound(float delay) {
    StartRoutine(AfterEndRound(delay));
}

// Until the delay has passed, rebetPending_ keeps RoundInProgress true. This wait runs on game
// time, unlike the one for the credit.
engine::Routine BasePlayerScene::AfterEndRound(float delay) {
    co_await engine::WaitSeconds(delay);
    // The rebet button follows the placement rule from now on (RefreshButtons).
    rebetPending_ = false;
    RefreshButtons();
}

// ---- Instant settlement of a round that would be cut off ----

bool BasePlayerScene::SettleNow() {
    if (!GameDataManager::GameData) return false;
    Tombstone& ledger = Tombstone::Instance();
    // Must be worked out first, because the settlement clears startRoll and the pot is emptied
    // below.
    const bool booked = startRoll || HasPendingCollect();
    if (startRoll) {
        // While this is set, AddCoin starts no routine, AddExp shows no level-up and Settle does
        // not save.
        instantSettle_ = true;
        // The slide of TableParent ends in TableBack, which would settle the round a second time
        // if it were left running.
        for (engine::Node* n : {Front, Ball, TableParent, spinResult})
            if (n) engine::KillTweens(n);
        engine::TweenManager::Instance().KillTarget(this);
        if (readRoutine_) StopRoutine(readRoutine_);
        reading_ = false;
        // Stops FrameTail from lowering the ball or starting the result display for a round that
        // is already settled. spinStop may have been set just before this call.
        roll = false;
        ballStatic = false;
        spinStop = false;
        // The slide may have been cut off halfway, so the table is put back by hand.
        if (TableParent) TableParent->rect().SetLocalPosition({0, 0, 0});
        if (MoveLayer && UIParent && MoveLayer->parent() != UIParent) {
            MoveLayer->SetParent(UIParent);
            MoveLayer->rect().anchoredPosition = {0, 0};
        }
        Settle(SpinResult, /*animate=*/false);
        instantSettle_ = false;
        settledAtOnce_ = true;
        ResetWheel();
        if (resultBanner_) resultBanner_->Hide(0);
        resultShowing_ = false;  // its closing tweens are gone with the wheel's
        // A scene that is leaving or inactive gets the money booked but no display.
        if (!leaving_ && isActiveAndEnabled()) {
            // The player comes back to the result and an open tray.
            if (spinShowResultText) spinShowResultText->text = NumText(SpinResult);
            if (spinShowResultBg) spinShowResultBg->SetActive(true);
            showSpinNumList = CheckNum(SpinResult);
            ShowSpinNum(showSpinNumList);
            InitBetStatus();
        }
    }
    // Winnings still waiting for their flying chips are booked now, once.
    ledger.ClearAndSave("Collect", Tombstone::kChips);
    // Chips lying on the table now stay held back from the shown balance; after a settlement here
    // the total is 0.
    SetChipTotalBet(UserTotalBetMoney);
    // True if a round was settled or winnings were waiting, false if there was nothing to book.
    return booked;
}

// ---- F. Blinking the winning squares ----

void BasePlayerScene::ShowSpinNum(const std::vector<std::string>& numList) {
    // An empty list leaves a running blink as it is.
    if (numList.empty()) return;
    showtime = 0;
    // Two routines would share showtime and clear each other's masks, so the old one ends first.
    if (blinkRoutine_) StopRoutine(blinkRoutine_);
    blinkRoutine_ = StartRoutine(StartShowSpinNums(numList));
}

// Each turn lights the squares for 0.3 s and clears them for 0.3 s. With ShowTimeMaxCount at 5,
// showtime runs from 1 to 4, which makes four blinks in 2.4 s.
engine::Routine BasePlayerScene::StartShowSpinNums(std::vector<std::string> numList) {
    while (true) {
        ++showtime;
        if (showtime >= ShowTimeMaxCount) break;
        ShowArea(numList);
        co_await engine::WaitRealSeconds(0.3);
        ClearMaskAll();
        co_await engine::WaitRealSeconds(0.3);
        if (showtime >= ShowTimeMaxCount) break;
    }
}

void BasePlayerScene::StopShowSpinNums() {
    // Puts the limit below the current count, so the loop ends at its next check: at showtime 3
    // the limit becomes 2. The masks are cleared at once, without waiting for that check.
    ShowTimeMaxCount = showtime - 1;
    ClearMaskAll();
}

// ---- G. The level-up rule ----

void BasePlayerScene::LevelUpEffect() {
    LevelUpRule::Run([this](int32_t reward, std::function<void()> next) {
        ShowLevelUp(reward, std::move(next));
    });
}

void BasePlayerScene::ShowLevelUp(int32_t reward, std::function<void()> next) {
    ShowLevelUpPass(reward, LevelInfo, std::move(next));
}

// ---- H. The frame tail ----

void BasePlayerScene::FrameTail() {
    if (checkgift) CheckGiftbox();
    // The ball is a child of the wheel here, so a fixed local angle keeps it in its pocket while
    // the wheel turns on.
    if (ballStatic && Ball) Ball->rect().localRotation = ballAngle;
    if (spinStop) {
        // Cleared first, so the display starts once per stop.
        spinStop = false;
        SpinStop();
    }
    if (roll) {
        pivotTime -= engine::Time::deltaTime;
        if (Ball) {
            // In the last dropBefore seconds the pivot climbs from -0.3 to 0.185, drawing the ball
            // in towards the pockets. That is a way of 0.485, so a dropRate of 0.5 would take just
            // under a second.
            if (pivotTime < spin_.dropBefore) {
                Ball->rect().pivot.y += spin_.dropRate * engine::Time::deltaTime;
                if (Ball->rect().pivot.y > 0.185f) roll = false;
            }
            // Set again each frame so that the centre of the turn stays in place while the pivot
            // shifts.
            Ball->rect().SetLocalPosition(ballHome_);
        } else if (pivotTime < 0) {
            roll = false;
        }
    }
    Tombstone& ledger = Tombstone::Instance();
    if (ledger.CheckFavoGroupFinish) {
        // The ledger's flag is taken down before the work, so one finished group is handled once.
        ledger.CheckFavoGroupFinish = false;
        const int32_t group = ledger.FavoGroupFinishIndex;
        // -1 stands for no group. An index beyond the list marks no flag, but its panel still
        // opens.
        if (group != -1 && GameDataManager::GameData) {
            auto& flags = Record().GroupFinishList;
            if (group >= 0 && static_cast<size_t>(group) < flags.size())
                flags[static_cast<size_t>(group)] = true;
            engine::Node* panel =
                engine::Resources::LoadLayout("Prefabs/UI/FavoGroupFinishPanel", UIParent);
            if (auto* shown = FindNeighbour<IGroupFinishPanel>(panel, "IGroupFinishPanel::Init"))
                shown->Init(group);
            ledger.FavoGroupFinishIndex = -1;
        }
    }
}

// Runs each frame while checkgift is set. Without a gift it returns with the flag still up, so the
// test repeats until an amount appears.
void BasePlayerScene::CheckGiftbox() {
    if (!GameDataManager::GameData || Record().PlayerRunGift <= 0) return;
    Tombstone::Instance().AddTempResource("Giftbox", Record().PlayerRunGift, Tombstone::kChips);
    // The amount has moved into the pot, so it is cleared here to keep it from being paid again.
    Record().PlayerRunGift = 0;
    if (auto* box = FindNeighbour<ICoinEffect>(GiftBoxController, "AddCoinEffect"))
        box->AddCoinEffect();
    checkgift = false;
    StartRoutine(AddCoinEffect("Giftbox", 1));
}

// ---- The history strip ----

void BasePlayerScene::RefreshHistoryList() {
    // A table without a strip leaves the room's history untouched.
    if (historySlotCount == 0) return;
    auto& list = Tombstone::Instance().HistoryList[playModeId];
    // A new room's strip starts with random numbers, kept as the room's history.
    FillHistory(list, static_cast<size_t>(historySlotCount),
                [] { return DrawPocket(engine::GetRandom()); });
    for (int32_t i = 0; i < historySlotCount; ++i) {
        // A missing label comes back as null and is skipped; the other slots are still filled.
        engine::Text* text = HistoryTextList["History" + std::to_string(i)];
        if (text == nullptr) continue;
        const int32_t x = list[static_cast<size_t>(i)];
        const StripStyle style = StripStyleOf(x);
        text->text = NumText(x);
        text->color = style.TextColor;
        text->node()->rect().anchoredPosition = {style.OffsetX, 0};
    }
}

}  // namespace game
