#pragma once
// The table controller: the scene's view and wiring. It finds the scene's parts when the table
// opens, runs the pointer (picking tray chips, dragging chips and stacks, taps on spots), the
// tray, the buttons, the highlight squares, the history strip and the neighbour controls, and
// holds the two parts that do the work: the bets on the table (Bets, TableBets.h: placement,
// stacks, undo, double, rebet, favourites) and the round (Round, TableRound.h: spin, result,
// settlement, saves). The rules they follow are plain code in game/rules.
//
// One at a time: BasePlayerScene::Instance. The scene's controller PlayScene adds nothing; the
// tutorial's controller derives from it and replaces the virtual operations, which the parts
// call through the table (IBetTable, IRoundTable).
//
// ---- What the scene must hold ----------------------------------------------------------------
// Put the PlayScene component on the root "Canvas" (buttons call "Canvas:OnBaseClick" with
// their index and every spot calls "Canvas:OnBetClick"). Found by name when the table opens:
//   Canvas/bg                         background, moved under the table as its first child
//   Canvas/TableParent                the sliding table
//     MaskLayer/mask_*                highlight squares ("mask_0".."mask_37", "mask_red", ...)
//     ColliderLayer/<group>/<key>     the spots, named by bet key (the wheel's LayoutKeys()), each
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
#include "game/rules/PlacementRule.h"
#include "game/rules/Wheel.h"
#include "game/table/IRoundTable.h"
#include "game/table/TableBets.h"
#include "game/table/TableRound.h"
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
struct PlayMode;
struct XmlConfig;

class BasePlayerScene : public engine::Component, public IBaseClick, private IRoundTable {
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
    // The wheel of this table (the ledger's TableWheel when the table opens).
    const Wheel& TableWheel() const { return *Round.wheel; }
    // Which wheel the table is played on; the tutorial's is American.
    virtual WheelKind WheelToPlay() const;

    // ---- The parts ----
    TableBets Bets{*this};
    TableRound Round{*this, Bets, *this};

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
    // While set, presses on the table pick no tray chips (autoplay holds the table; the UI
    // above it takes the taps).
    bool bettingLocked = false;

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
    bool checkgift = false;             // the gift box's chips are collected when they are there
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
    void SetColliderStatus(bool visible) override;
    // The pointer step of each frame (the tutorial replaces it); the frame tail follows.
    virtual void PointerStep();
    virtual void MoveObj(BetInfo* moveInfo);
    // One chip on a spot (TableBets::Place); every way of placing chips comes here.
    void BetSth(const std::string& clickname, int32_t bet,
                const std::vector<std::string>& betNums) override;
    void EndRound(float delay) override;
    virtual engine::Routine AfterEndRound(float delay);
    void AddCoin(int64_t coin, float delay) override;
    void AddExp(int32_t exp) override;
    void SpinStop() override;
    void InitBetStatus() override;
    // Whether this table's rounds go into the player's session (SessionSummary); the tutorial
    // says no.
    bool CountsInSession() const override { return true; }
    // Whether the round's rebet is offered at all (the tutorial's table has none).
    virtual bool OffersRebet() const { return true; }

    // ---- Betting ----
    void BetSthByMoveBetInfo(const std::string& clickname, const std::vector<std::string>& betNums);
    void OnBetClick();
    // A tap that bets the picked chip on the spot `key` (a spot's own tap, or a tap on the
    // stack that covers it): through the placement rule, its notice shown when refused; the
    // spot's squares lit for a moment, the bet sound, and the stack shows its new amount.
    // False when nothing was placed.
    bool TapBet(const std::string& key);
    void ShowArea(const std::vector<std::string>& _chooseList) override;
    void ClearMaskAll() override;
    engine::Routine StopShowArea();
    void InitChipsBg();
    void DisableBtn() override;
    void EnableBtn() override;
    // The spot list of `clickName` (CalcClickArea), also kept as lastUserChooseList.
    std::vector<std::string> CalcClickArea(const std::string& clickName);
    // The chip picked in the tray.
    int32_t SelectedChip() const;
    // Shows the notice of a refusal: not enough chips (1), or the room's limit (0); nothing
    // for the wheel turning or nothing to place. True when `answer` is Allowed.
    bool Allow(Placement answer) override;

    // ---- Buttons (0 back, 2 level, 3 pay table, 5 gift box, 6 bet limit, 7 spin, 8 rebet,
    // 9 clear, 10 / 11 tray right / left, 12 history) ----
    void OnBaseClick(int index) override;
    // The notices: 0 the bet limit, 1 not enough chips ("Prefabs/UI/AlertPanel").
    virtual void ShowAlert(int type);

    // ---- What the round shows around the wheel ----
    void LevelUpEffect();
    // How one level-up pass is shown: the badge (reward 0) or the level-up dialog, which
    // credits `reward` itself; `next` runs the next pass when it ends (ShowLevelUpPass).
    virtual void ShowLevelUp(int32_t reward, std::function<void()> next);
    void CheckGiftbox();
    void RefreshHistoryList() override;

    static void Fields(engine::FieldTable& f);

  protected:
    // The sound player of the table, when sound is on.
    void PlayTableSound(const std::string& path) override;
    void SetChipTotalBet(int64_t bet) override;
    void SetChipButtonEnable(bool enable);
    engine::Vector3 ChipInfoWorldPos() const override;
    void EnableButton(engine::Button* b, bool on);
    // Every frame and after each change of the bets: the clear and rebet buttons look as the
    // placement rule answers (rebet also waits for the round's closing).
    void RefreshButtons() override;

  private:
    // ---- What the parts ask of the table ----
    bool WheelTurning() const override { return Round.startRoll; }
    engine::Node* DragChip(const std::string& name) const override;
    std::string ChipPicture(const std::string& name) const override;
    engine::Node* Spot(const std::string& key) const override;
    void ShowTotal(int64_t total) override;
    void EnableSpin(bool on) override;
    float LayoutRatio() const override { return ratio; }

    // The limits label from the room.
    void ShowLimits();
    void FinishDrag();
    // The chip under the finger follows it to `pointer`; then the spot under the chip is lit.
    void DragTo(const engine::Vector3& pointer);
    void AimAtSpot();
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

    std::shared_ptr<const XmlConfig> config_;
    int64_t chipTotalBet_ = 0;
    int64_t shownTotal_ = 0;       // on the "Total Bet" text
    bool levelUpWaiting_ = false;  // experience credited, its level-up after the result
    std::vector<engine::Vector3> trayHome_;
};

}  // namespace game
