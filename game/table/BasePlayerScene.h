#pragma once
// The table controller: betting (the tray of five chips, dragging and tapping chips onto the
// spots, moving and removing stacks, clear, rebet, the room limit and the balance checks), the
// spin (the uniform draw at the press, wheel and ball, the announcer, the result label), the
// settlement through the ledger (flying chips, experience, favo-box energy, histories and
// achievement counters) and the return to betting. One at a time: BasePlayerScene::Instance.
// The scene's controller PlayScene adds nothing; the tutorial's controller derives from it and
// replaces the virtual operations.
//
// A round in flight that would be cut off (the back button or key during the spin, the app
// going to the background, quitting, the scene going away) is settled at once with the number
// already drawn: winnings, experience, energy, histories and counters are booked, the
// animation jumps to its end, and nothing is paid twice. A level-up found then is applied when
// the next table opens.
//
// ---- What the scene must hold ----------------------------------------------------------------
// Put the PlayScene component on the root "Canvas" (buttons call "Canvas:OnBaseClick" with
// their index and every spot calls "Canvas:OnBetClick"). Found by name when the table opens:
//   Canvas/bg                         background, moved under the table as its first child
//   Canvas/TableParent                the sliding table
//     MaskLayer/mask_*                highlight squares ("mask_0".."mask_37", "mask_red", ...)
//     ColliderLayer/<group>/<key>     the spots, named by bet key (game::LayoutKeys()), each
//                                     with an Image (raycast target), a BoxCollider and a
//                                     Button whose onClick is "Canvas:OnBetClick"
//     rebetBtn, spinBtn, clearbetBtn  Buttons (OnBaseClick 8, 7, 9)
//     chipBg/<1chip..5chip>           the tray: Image + BoxCollider, child "Text" (value
//                                     label); the first one has a child "selectBg" (ring)
//     chipBgMask                      the cover over the tray while picking is blocked
//     notEnoughTips                   the not-enough tip (moved under chipBg)
//     betInfo/betText                 the running total (Text)
//     limits/plate/Text               the room's limits, "Limits 10–20K" (optional)
//     HistoryLayer/History0..N        history strip slots, first child a Text (optional)
//   Canvas/MoveLayer/<1chip..5chip>   the drag chips, same names as the tray chips, placed
//                                     over their tray chips (centre-anchored, as on 16:9);
//                                     each with a child "chip" (Image + Button: the stack's
//                                     picture) and a hidden child "numbg" holding the Text
//                                     "betNum" (a stack's amount label)
//   Canvas/InfoParent/backBtn, Canvas/InfoParent/payTableBtn
//   <wheel parent>/roulettebg/showresult (+ "Text")   the small result sign
//   <wheel parent>/roulettebg/SpinResult (+ "Text")   the large winning-number label, Image
// Set in the scene (component fields, node paths):
//   Ball                   the ball: pivot (0.5, -0.3), local position (-3, 5) under the
//                          wheel's parent; its picture sits at the rim, and at pivot y 0.185
//                          it lies in the pockets
//   Front                  the turning wheel picture, sibling of the ball; "roulettebg" is
//                          looked up under Front's parent
//   MoveLayer_PlaceHolder  an empty marker (aim of the payout chips)
//   ChipInfo               the balance display's node (target of the flying chips)
//   LevelInfo, GiftBoxController, VideoAdController, FavoBoxController   optional nodes of
//                          the neighbour controls; each one's IButtonLock is switched at the
//                          spin (the gift box's ICoinEffect runs at its payout)
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/rules/PlacementRule.h"
#include "game/rules/UserAction.h"
#include "game/table/SpinTimings.h"
#include "game/ui/IBaseClick.h"

namespace engine {
class BoxCollider;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class AudioSource;
class BetInfo;
class ResultBanner;
struct PlayMode;
struct ResultLine;
struct XmlConfig;

class BasePlayerScene : public engine::Component, public IBaseClick {
  public:
    static inline BasePlayerScene* Instance = nullptr;

    // ---- Scene references (set in the scene file) ----
    engine::Node* Ball = nullptr;
    engine::Node* Front = nullptr;
    engine::Node* MoveLayer_PlaceHolder = nullptr;
    engine::Node* ChipInfo = nullptr;
    engine::Node* LevelInfo = nullptr;
    engine::Node* GiftBoxController = nullptr;
    engine::Node* VideoAdController = nullptr;
    engine::Node* FavoBoxController = nullptr;

    // ---- Room ----
    int32_t playModeId = 0;
    const PlayMode* xmlPlayMode = nullptr;

    // ---- Bets on the table ----
    std::vector<UserAction> UserActions;
    std::vector<BetInfo*> BetInfos;
    int32_t UserTotalBetMoney = 0;
    std::vector<UserAction> LastUserActions;
    int32_t LastUserTotalBetMoney = 0;
    bool hasLastUserActions = false;

    // ---- Pointer and drag ----
    int32_t currentBetIndex = 0;
    int32_t CurrentBetMoney = 0;
    engine::Node* CurrentBetObj = nullptr;
    engine::Vector3 moveBegin;
    bool canmove = false;
    bool move = false;
    bool inputCheck = false;
    bool notEnough = false;
    std::string currentClickName;
    std::vector<std::string> lastUserChooseList;
    BetInfo* MoveBetInfo = nullptr;
    float ratio = 1;

    // ---- Scene parts ----
    engine::Node* UIParent = nullptr;
    engine::Node* TableParent = nullptr;
    engine::Node* BgObj = nullptr;
    engine::Node* MaskLayer = nullptr;
    std::map<std::string, engine::Node*> MaskLayerObjects;
    engine::Node* MoveLayer = nullptr;
    std::map<std::string, engine::Node*> MoveLayerObjects;
    std::map<std::string, engine::Image*> MoveLayerSprites;
    std::map<std::string, engine::Vector3> MoveLayerPos;
    engine::Node* ColliderLayer = nullptr;
    std::map<std::string, engine::Node*> ColliderLayerObjects;
    engine::Button* ResetBtn = nullptr;
    engine::Button* SpinBtn = nullptr;
    engine::Button* ClearBetBtn = nullptr;
    engine::Node* BackBtn = nullptr;
    engine::Node* PaytableBtn = nullptr;
    std::map<std::string, engine::Image*> ChipBtns;
    std::map<std::string, engine::BoxCollider*> Collider2d;
    std::vector<engine::Node*> trayChips;  // tray order
    engine::Node* chipBgMask = nullptr;
    engine::Node* BetSelectImage = nullptr;
    engine::Node* NotEnoughTips = nullptr;
    engine::Text* UserTotalBetMoneyText = nullptr;
    engine::Text* LimitsText = nullptr;  // "limits/plate/Text": the room's limits (optional)
    std::map<std::string, engine::Text*> HistoryTextList;  // slot name -> text
    int32_t historySlotCount = 0;

    // ---- Spin ----
    bool startRoll = false;
    int32_t SpinResult = 0;
    bool roll = false;
    bool ballStatic = false;
    bool spinStop = false;
    float pivotTime = 4;
    float roleTime = 2;
    float ballAngle = 0;
    int64_t winNum = 0;
    bool checkgift = false;
    std::vector<std::string> showSpinNumList;
    int32_t showtime = 0;
    int32_t ShowTimeMaxCount = 4;
    engine::Node* spinShowResultBg = nullptr;
    engine::Text* spinShowResultText = nullptr;
    engine::Node* spinResult = nullptr;
    engine::Text* spinResultText = nullptr;
    engine::Image* spinResultImage = nullptr;
    AudioSource* tableAudio = nullptr;  // the table's own sound player

    // Chips on the table not yet taken from the balance, and the balance the player sees
    // (the record's PlayerChip minus that); kept in step with the balance display.
    int64_t totalBet() const { return chipTotalBet_; }
    int64_t fakePlayerChip() const;

    // ---- Lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- Overridable operations (the tutorial replaces these) ----
    virtual void BackKeyPressed();
    virtual void Init();
    virtual void ChipBetEffect(bool playSound);
    virtual void SetColliderStatus(bool visible);
    // The pointer step of each frame (the tutorial replaces it); the frame tail follows.
    virtual void PointerStep();
    virtual void MoveObj(BetInfo* moveInfo);
    virtual void BetSth(const std::string& clickname, int32_t bet,
                        const std::vector<std::string>& betNums);
    virtual void EndRound(float delay);
    virtual engine::Routine AfterEndRound(float delay);
    virtual void AddCoin(int64_t coin, float delay);
    virtual void AddExp(int32_t exp);
    virtual void SpinStop();
    virtual void InitBetStatus();
    // Whether this table's rounds go into the player's session (SessionSummary); the tutorial
    // says no.
    virtual bool CountsInSession() const { return true; }

    // ---- Betting ----
    void BetSthByMoveBetInfo(const std::string& clickname, const std::vector<std::string>& betNums);
    void OnBetClick();
    void ReBet();
    void ClearAll();
    void ClearBets();  // table button 9
    void ShowArea(const std::vector<std::string>& _chooseList);
    void ClearMaskAll();
    engine::Routine StopShowArea();
    void InitChipsBg();
    void DisableBtn();
    void EnableBtn();
    // The spot list of `clickName` (CalcClickArea), also kept as lastUserChooseList.
    std::vector<std::string> CalcClickArea(const std::string& clickName);

    // ---- The placement rule (game/rules/PlacementRule.h) ----
    // The table's money as the rule sees it: the wheel, the record's balance, the chips on
    // the table and the room's limit.
    TableMoney Money() const;
    // The rule's answer for `amount` more chips on the table, and for a whole stake played
    // from a cleared table (the spin, the rebet); no notice.
    Placement PlacementFor(int64_t amount) const;
    Placement StakeFor(int64_t stake) const;
    // The answer for the stack `moved` dropped on another spot (it leaves its own).
    Placement MovePlacement(const BetInfo& moved) const;
    // The stake a rebet would replay: the last total, 0 when there are no last bets.
    int64_t RebetStake() const;
    // Shows the notice of a refusal: not enough chips (1), or the room's limit (0); nothing
    // for the wheel turning or nothing to place. True when `answer` is Allowed.
    bool Allow(Placement answer);
    // Allow(PlacementFor(amount)): the check every placement passes, the same for one chip
    // as for many.
    bool CheckPlacement(int64_t amount);
    // Whether the round's rebet is offered at all (the tutorial's table has none).
    virtual bool OffersRebet() const { return true; }

    // ---- The table tools (undo, double, several chips at once) ----
    // Chip `bet` on every key of `keys`, after one CheckPlacement of the whole sum; false
    // (nothing placed) when refused or when `keys` is empty.
    bool PlaceChips(const std::vector<std::string>& keys, int32_t bet);
    // Takes the last chip placed off the table (its stack shrinks or goes); false when the
    // table is empty or the wheel turns (CanUndo).
    bool UndoLastChip();
    bool CanUndo() const { return !startRoll && !UserActions.empty(); }
    // Places every chip on the table once more, after one CheckPlacement of the table's
    // total; false (nothing placed) when the table is empty or the check refuses.
    bool DoubleBets();
    // The chip picked in the tray.
    int32_t SelectedChip() const;
    // ---- Favourite bets (game/table/FavouriteBet.h) ----
    enum class StacksPlaced { Placed, Refused, NoChips };
    // Adds the stacks (key and amount each) to the table, each made of this room's chips
    // (ChipsFor, one chip per UserAction, so Undo takes them back one by one, last first),
    // after one CheckPlacement of their sum. Refused: the check (its notice shown) or the
    // turning wheel said no. NoChips: a stack cannot be made of this room's chips (or all of
    // them would take more than kFavouriteMaxChips chips), or names no spot of the table
    // (nothing shown). Nothing is placed unless everything is.
    StacksPlaced PlaceStacks(const std::vector<UserAction>& stacks);

    // ---- Autoplay's view of the round ----
    // While set, presses on the table pick no tray chips (autoplay holds the table; the UI
    // above it takes the taps).
    bool bettingLocked = false;
    // A round is under way or still closing: from the press until the result display has
    // ended, the winnings have been credited, the paid chips have landed (and the lost ones
    // gone) and the rebet button has been re-evaluated.
    bool RoundInProgress() const;
    // Stacks of the last settlement still on screen: paid chips flying to the balance, lost
    // stacks sliding away.
    bool StacksLeaving() const;
    // The round keeps the tray covered: from the press to the end of the result display.
    bool TrayHeldByRound() const { return startRoll || resultShowing_; }

    // ---- Buttons (0 back, 2 level, 3 pay table, 5 gift box, 6 bet limit, 7 spin, 8 rebet,
    // 9 clear, 10 / 11 tray right / left, 12 history) ----
    void OnBaseClick(int index) override;
    // The notices: 0 the bet limit, 1 not enough chips ("Prefabs/UI/AlertPanel").
    virtual void ShowAlert(int type);

    // ---- Spin and settlement ----
    void StartSpin(int32_t num);
    void CheckBetSuccess(int32_t num);
    engine::Routine AddCoinEffect(std::string key, float delay);
    void LevelUpEffect();
    // How one level-up pass is shown: the badge (reward 0) or the level-up dialog, which
    // credits `reward` itself; `next` runs the next pass when it ends (ShowLevelUpPass).
    virtual void ShowLevelUp(int32_t reward, std::function<void()> next);
    void ShowSpinNum(const std::vector<std::string>& numList);
    engine::Routine StartShowSpinNums(std::vector<std::string> numList);
    void StopShowSpinNums();
    engine::Routine StartReadWinNum(std::vector<std::string> names);
    void CheckGiftbox();
    void RefreshHistoryList();
    // The announcer's clip names for `num` ("f/red", "f/7", "f/odd"; "f/37" alone for 00).
    static std::vector<std::string> WinNumClips(int32_t num);
    // Where the ball rests for `num`: 360 - (i + 0.5) * 360 / 38 for wheel index i.
    static float BallAngleOf(int32_t num);
    // The winning-number label's picture: the number's colour with the board's shape cue.
    static std::string ResultLabelSprite(int32_t num);
    // Where the label rests once it has popped up: over the wheel, clear of the bets, the
    // outside spots and the Favourites button (in the wheel's "roulettebg").
    static constexpr engine::Vector3 kResultLabelRest{-3, 40, 0};

    // Settles a round in flight at once (see the top of this file). Nothing when no round is
    // in flight. Also books winnings still waiting for their flying chips.
    // True when it booked a round or a credit (the caller saves).
    bool SettleNow();
    bool settledAtOnce() const { return settledAtOnce_; }

    static void Fields(engine::FieldTable& f);

  protected:
    // The sound player of the table, when sound is on.
    void PlayTableSound(const std::string& path);
    void SetChipTotalBet(int64_t bet);
    void SetChipButtonEnable(bool enable);
    engine::Vector3 ChipInfoWorldPos() const;
    void EnableButton(engine::Button* b, bool on);
    // Every frame and after each change of the bets: the clear and rebet buttons look as the
    // placement rule answers (rebet also waits for the round's closing).
    void RefreshButtons();
    // The limits label from the room.
    void ShowLimits();
    void FinishDrag();
    // The chip under the finger follows it to `pointer`; then the spot under the chip is lit.
    void DragTo(const engine::Vector3& pointer);
    void AimAtSpot();
    void RemoveStack(BetInfo* info);
    void DestroyStack(BetInfo* info);
    void Spin();
    // Puts wheel, ball and label back to rest (end of the result display).
    void ResetWheel();
    // One settlement of the stacks against `num`; `animate` false books everything at once.
    void Settle(int32_t num, bool animate);

    // The frame tail of every frame, after the pointer step.
    void FrameTail();
    // Follows the screen's shape (at the opening and whenever it changes: a resized window):
    // the drag chips and the stacks in MoveLayer move right by the wide-screen shift the table's
    // TableWideShift gives the tray and the spots (by the difference, so stacks stay on their
    // spots), and a drag follows the finger at the current pointer-to-layout ratio.
    void FollowScreenShape();
    float dragShift_ = 0;
    engine::Vector3 screenSeen_;                       // the screen's size at the last look
    std::map<std::string, engine::Vector2> dragHome_;  // anchored places of the drag chips
    bool HasPendingCollect() const;
    // Writes the record now: after a round or a credit has been booked.
    void SaveBooked();
    // The ball has come to rest in its pocket.
    void BallLands();
    // The table is back in place (S + 1.7 s): the winning squares blink, the bets settle.
    void TableBack();
    // The label has gone (S + 3.9 s): wheel reset, tray open.
    void ResultDisplayEnded();
    // Reduced motion: the winning number at once and still, the bets settled now.
    void ShowResultStill();

    std::shared_ptr<const XmlConfig> config_;
    engine::Node* chipBg_ = nullptr;
    bool leaving_ = false;
    bool resultShowing_ = false;  // S to S + 3.9 s
    // The run of the round in flight: reduced when the player's switch was on at the press
    // (the tutorial's own spin always runs in full).
    bool reducedRound_ = false;
    SpinTimings spin_;
    bool rebetPending_ = false;  // the press until the closing wait re-evaluates rebet
    int64_t chipTotalBet_ = 0;
    bool settledAtOnce_ = false;
    bool instantSettle_ = false;
    int backListener_ = 0;
    std::vector<engine::Tween> spinTweens_;
    engine::RoutineId blinkRoutine_ = 0;
    engine::RoutineId readRoutine_ = 0;
    bool reading_ = false;     // the croupier is naming the number
    double lastCallAt_ = -10;  // real time of the croupier's last clip
    // "roulettebg/ResultBanner": what the round did, shown at the settlement (optional).
    ResultBanner* resultBanner_ = nullptr;
    void AnnounceResult(const ResultLine& line);
    engine::Routine CallStraightUp();
    std::vector<engine::RoutineId> coinRoutines_;
    engine::Vector3 ballHome_{-3, 5, 0};
    engine::Node* ballParent_ = nullptr;
    std::vector<engine::Vector3> trayHome_;
};

}  // namespace game
