#pragma once
// Autoplay at the table. The button beside the total opens the chooser (AutoplayPanel); a run
// then rebets the last bets and spins, round after round, each an ordinary round: the Rebet
// button's rule with CheckPlacement's notices, the same spin, settlement, saves, experience,
// reports and timings. While it runs a full-screen catcher takes every tap, the tray stays
// covered and the banner shows the rounds left. Any press, the back key (which then does not
// leave the table), a dialog, a level gained or a new achievement step stops it at once (the
// round already spinning ends as usual); so do a refused rebet, the app going to the
// background and the table closing. AutoplayRun makes the decisions.
//
// Under this component's node (the last child of "Canvas", so dialogs open above it):
//   catcher        a full-screen clear Image, shown while running
//   banner         the state plate, with its Text "label"
// OpenButton is the table's autoplay button (calls OnOpen).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "game/table/AutoplayRun.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BasePlayerScene;

class AutoplayController : public engine::Component, public engine::IPointerDownHandler {
  public:
    static inline AutoplayController* Instance = nullptr;
    static constexpr const char* BackKey = "Autoplay";
    static constexpr const char* PanelPath = "Prefabs/UI/AutoplayPanel";

    engine::Button* OpenButton = nullptr;
    engine::Node* Catcher = nullptr;
    engine::Node* Banner = nullptr;
    engine::Text* BannerText = nullptr;
    float RoundPause = 0.6f;  // real seconds between a closed round and the next rebet
    float NoticeTime = 3;     // real seconds the banner says why a run ended

    // Whether a run could start now: the wheel is still, no run is on, and the placement
    // rule allows the stake (the bets on the table, else the last bets).
    bool CanStart() const;
    // The stake a run would play: the bets on the table, else the last bets.
    int64_t Stake() const;
    // The autoplay button (tappable while the wheel is still and no run is on): opens the
    // chooser when a run could start, else says why — the banner when there is nothing to
    // play, the table's notice when the rule refuses the stake.
    void OnOpen();
    // Starts a run (nothing when one could not start). The first round spins the bets on the
    // table when there are any, every later round rebets the last bets.
    void Begin(AutoplayOptions options);
    // Ends the run in progress for `why`.
    void StopRun(AutoplayStop why);
    bool running() const { return run_ && run_->running(); }
    // The run in progress or the last one (null before the first).
    const AutoplayRun* run() const { return run_.get(); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static void Fields(engine::FieldTable& f);

  private:
    // The button answers taps: the wheel is still and no run is on.
    bool Tappable() const;
    AutoplayWatch WatchNow() const;
    void Step(BasePlayerScene& table);
    void StartRound(BasePlayerScene& table);
    // The run has ended: hand the table back and say why.
    void End();
    void ShowBanner(const std::string& key, std::vector<std::string> args = {});
    void RefreshRunBanner();

    std::unique_ptr<AutoplayRun> run_;
    bool backRegistered_ = false;
    bool holdingTable_ = false;  // the table is locked; released once the pointer is up
    int64_t beganFrame_ = 0;
    float pauseLeft_ = 0;
    float noticeLeft_ = 0;
};

}  // namespace game
