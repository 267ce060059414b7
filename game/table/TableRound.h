#pragma once
// The round at the table: the press (the stake leaves the balance, the number is drawn from
// the player's seed pair, so it can be checked once the pair is revealed), wheel and ball, the
// landing and the announcer, the result display, the settlement through the ledger (flying chips,
// experience, favo-box energy, histories and achievement counters), the record's saves, and the
// return to betting. The steps a kind of table may replace run through the table (IRoundTable); the
// bets settled are TableBets'.
//
// A round in flight that would be cut off (the back button or key during the spin, the app
// going to the background, quitting, the scene going away) is settled at once with the number
// already drawn (SettleNow): winnings, experience, energy, histories and counters are booked,
// the animation jumps to its end, and nothing is paid twice. A level-up found then is applied
// when the next table opens.
//
// The times of a run are SpinTimings' (the full run, or the reduced one when the player's
// reduced-motion or quick-spin switch was on at the press).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/rules/Wheel.h"
#include "game/table/SpinTimings.h"

namespace engine {
class Component;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class AudioSource;
class IRoundTable;
class ResultBanner;
class TableBets;
struct BetReward;
struct ResultLine;

class TableRound {
  public:
    // `owner` runs the round's routines (the table's component).
    TableRound(IRoundTable& table, TableBets& bets, engine::Component& owner)
        : table_(table), bets_(bets), owner_(owner) {}

    // ---- The scene (set when the table opens) ----
    engine::Node* ui = nullptr;         // "Canvas"
    engine::Node* tableNode = nullptr;  // "Canvas/TableParent", slides aside during the run
    engine::Node* moveLayer = nullptr;  // the drag chips and stacks: they slide with the table
    engine::Node* ball = nullptr;       // the table's Ball
    engine::Node* front = nullptr;      // the table's Front (the turning wheel picture)
    AudioSource* audio = nullptr;       // the table's sound player (the announcer)
    const std::vector<BetReward>* payouts = nullptr;
    // The wheel the table is played on: its pockets are drawn, the ball aims at their angles.
    const Wheel* wheel = &Wheel::American();
    // "roulettebg/showresult" (+ "Text"): the small result sign; "roulettebg/SpinResult" (+
    // "Text", Image): the large winning-number label; "roulettebg/ResultBanner" (optional).
    engine::Node* spinShowResultBg = nullptr;
    engine::Text* spinShowResultText = nullptr;
    engine::Node* spinResult = nullptr;
    engine::Text* spinResultText = nullptr;
    engine::Image* spinResultImage = nullptr;
    ResultBanner* resultBanner = nullptr;
    // Notes the ball's place and parent as they are in the scene.
    void NoteBallHome();

    // ---- State ----
    bool startRoll = false;  // from the press to the settlement
    int32_t SpinResult = 0;
    bool roll = false;        // the ball travels
    bool ballStatic = false;  // the ball lies in its pocket
    bool spinStop = false;    // the wheel has stopped; SpinStop runs in the next frame tail
    float pivotTime = 4;
    float roleTime = 2;
    float ballAngle = 0;
    int64_t winNum = 0;  // what the winning bets won (their stakes times their payouts)
    std::vector<std::string> showSpinNumList;
    int32_t showtime = 0;
    int32_t ShowTimeMaxCount = 4;
    // The table is going away (a scene load, quitting): a round settled now closes nothing.
    bool leaving = false;

    // ---- The press ----
    // The spin button: the stake must pass the placement rule at the press (chips may have
    // been placed while the last winnings were on their way); then the stake is taken, the
    // number drawn, and the wheel, the ball and the table start.
    void Spin();
    // The number of the round pressed: drawn from the player's seed pair (FairSeeds), whose
    // nonce then advances; a number a test driver forced (Random::ForceNext) is used instead,
    // logged as fixed, and leaves the pair as it was.
    int32_t DrawNumber();
    // A new round begins: nothing won yet, the wheel turning.
    void Begin();
    // Wheel and ball run so that the ball ends in the pocket of `num`.
    void StartSpin(int32_t num);

    // ---- Result and settlement ----
    // The base of the table's SpinStop: the result display, then the settlement.
    void ShowResult();
    // Settles every stack against `num`.
    void CheckBetSuccess(int32_t num);
    // The base of the table's AddCoin: `coin` pending under "Collect", credited after `delay`
    // seconds of real time (at once by SettleNow).
    void Credit(int64_t coin, float delay);
    // The spin's experience, into the record at once.
    void CreditExp(int32_t exp);
    // Waits `delay` seconds of real time, then moves the pending pot `key` into the balance.
    engine::Routine AddCoinEffect(std::string key, float delay);
    // SettleNow is booking a round: no animation, no credit waits, no level-up shown.
    bool settlingAtOnce() const { return instantSettle_; }
    // The closing wait has ended: the rebet button follows the placement rule again.
    void RebetDecided() { rebetPending_ = false; }
    bool rebetPending() const { return rebetPending_; }

    // ---- The winning squares blink; the announcer ----
    void ShowSpinNum(const std::vector<std::string>& numList);
    engine::Routine StartShowSpinNums(std::vector<std::string> numList);
    void StopShowSpinNums();
    engine::Routine StartReadWinNum(std::vector<std::string> names);

    // Every frame (the frame tail): the ball in its pocket, the wheel's stop, the ball's drop.
    void FrameStep();

    // Settles a round in flight at once (see the top of this file). Nothing when no round is
    // in flight. Also books winnings still waiting for their flying chips.
    // True when it booked a round or a credit (the caller saves).
    bool SettleNow();
    bool settledAtOnce() const { return settledAtOnce_; }
    // Writes the record now: after a round or a credit has been booked.
    static void SaveBooked();
    static bool HasPendingCollect();

    // A round is under way or still closing: from the press until the result display has
    // ended, the winnings have been credited, the paid chips have landed (and the lost ones
    // gone) and the rebet button has been re-evaluated.
    bool RoundInProgress() const;
    // Stacks of the last settlement still on screen: paid chips flying to the balance, lost
    // stacks sliding away.
    bool StacksLeaving() const;
    // What "Total Bet" shows: the chips on the table, or the settled round's stake while its
    // chips are still there (paid or leaving) and no new chip has been placed.
    int64_t TotalShown() const;
    // The round keeps the tray covered: from the press to the end of the result display.
    bool TrayHeldByRound() const { return startRoll || resultShowing_; }
    // The round's result is still being shown: the winning number's display, or a big win's
    // moment after it.
    bool ResultOnShow() const;

    // The announcer's clip names for `num` ("f/red", "f/7", "f/odd"; "f/37" alone for 00).
    static std::vector<std::string> WinNumClips(int32_t num);
    // Where the ball rests for `num` on `wheel`: 360 - (i + 0.5) * 360 / pockets for wheel
    // index i.
    static float BallAngleOf(int32_t num, const Wheel& wheel);
    // The winning-number label's picture: the number's colour with the board's shape cue.
    static std::string ResultLabelSprite(int32_t num);
    // Where the label rests once it has popped up: over the wheel, clear of the bets, the
    // outside spots and the Favourites button (in the wheel's "roulettebg").
    static constexpr engine::Vector3 kResultLabelRest{-3, 40, 0};

  private:
    // Puts wheel, ball and label back to rest (end of the result display).
    void ResetWheel();
    // One settlement of the stacks against `num`; `animate` false books everything at once.
    void Settle(int32_t num, bool animate);
    // The ball has come to rest in its pocket.
    void BallLands();
    // The table is back in place (S + 1.7 s): the winning squares blink, the bets settle.
    void TableBack();
    // The label has gone (S + 3.9 s): wheel reset, tray open.
    void ResultDisplayEnded();
    // Reduced motion: the winning number at once and still, the bets settled now.
    void ShowResultStill();
    void AnnounceResult(const ResultLine& line);
    // The croupier calls the round's moment (a big win's tier, or a straight up) once the
    // number has been named.
    engine::Routine CallMoment(std::string clip);

    IRoundTable& table_;
    TableBets& bets_;
    engine::Component& owner_;
    bool resultShowing_ = false;  // S to S + 3.9 s
    // The run of the round in flight: reduced when the player's switch was on at the press
    // (the tutorial's own spin always runs in full).
    bool reducedRound_ = false;
    bool calmRound_ = false;
    int64_t settledStake_ =
        0;  // the last settled round's stake  // reduced motion (quick spin alone only shortens)
    SpinTimings spin_;
    bool rebetPending_ = false;  // the press until the closing wait re-evaluates rebet
    bool settledAtOnce_ = false;
    bool instantSettle_ = false;
    engine::RoutineId blinkRoutine_ = 0;
    engine::RoutineId readRoutine_ = 0;
    bool reading_ = false;     // the croupier is naming the number
    double lastCallAt_ = -10;  // real time of the croupier's last clip
    engine::Vector3 ballHome_{-3, 5, 0};
    engine::Node* ballParent_ = nullptr;
};

}  // namespace game
