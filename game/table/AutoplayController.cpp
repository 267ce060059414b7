#include "game/table/AutoplayController.h"

#include "game/table/ResultBanner.h"

#include <string>

#include "engine/core/Debugger.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/GameData.h"
#include "game/shell/GameDataManager.h"
#include "game/table/AutoplayPanel.h"
#include "game/table/BasePlayerScene.h"
#include "game/table/ButtonLook.h"
#include "game/table/ResultBanner.h"
#include "game/table/TrayLabel.h"
#include "game/ui/BackKeyManager.h"
#include "game/ui/DialogPanel.h"

namespace game {

P38_REGISTER_COMPONENT(AutoplayController);

void AutoplayController::Fields(engine::FieldTable& f) {
    f.Add("OpenButton", &AutoplayController::OpenButton);
    f.Add("Catcher", &AutoplayController::Catcher);
    f.Add("Banner", &AutoplayController::Banner);
    f.Add("BannerText", &AutoplayController::BannerText);
    f.Add("RoundPause", &AutoplayController::RoundPause);
    f.Add("NoticeTime", &AutoplayController::NoticeTime);
    f.Method("OnOpen", &AutoplayController::OnOpen);
}

void AutoplayController::Awake() {
    Instance = this;
    if (Catcher) Catcher->SetActive(false);
    if (Banner) Banner->SetActive(false);
}

void AutoplayController::OnDestroy() {
    // Stopping first removes the back-key entry, whose callback captures this object and must not
    // outlive it.
    if (running()) StopRun(AutoplayStop::TableClosed);
    // Cleared only if it still points here, so a newer controller that registered itself in Awake
    // keeps its place.
    if (Instance == this) Instance = nullptr;
}

void AutoplayController::OnApplicationPause(bool paused) {
    if (paused && running()) StopRun(AutoplayStop::Background);
}

// ---- Starting ----

int64_t AutoplayController::Stake() const {
    const BasePlayerScene* table = BasePlayerScene::Instance;
    if (!table) return 0;
    if (table->Bets.UserTotalBetMoney > 0) return table->Bets.UserTotalBetMoney;
    if (table->Bets.hasLastUserActions && !table->Bets.LastUserActions.empty())
        return table->Bets.LastUserTotalBetMoney;
    return 0;
}

bool AutoplayController::Tappable() const {
    const BasePlayerScene* table = BasePlayerScene::Instance;
    return table && !table->Round.startRoll && !running() && !holdingTable_;
}

bool AutoplayController::CanStart() const {
    return Tappable() && BasePlayerScene::Instance->Bets.StakeFor(Stake()) == Placement::Allowed;
}

void AutoplayController::OnOpen() {
    if (!Tappable()) return;
    DialogPanel::PlayClick();
    BasePlayerScene* table = BasePlayerScene::Instance;
    const Placement answer = table->Bets.StakeFor(Stake());
    if (answer == Placement::NothingToPlace) {
        ShowBanner("Autoplay.NothingToPlay");
        noticeLeft_ = NoticeTime;
        return;
    }
    if (!table->Allow(answer)) return;  // its notice says why
    if (auto* panel = DialogPanel::Open<AutoplayPanel>(PanelPath))
        panel->Init(table->fakePlayerChip(), Stake());
}

void AutoplayController::Begin(AutoplayOptions options) {
    BasePlayerScene* table = BasePlayerScene::Instance;
    if (!CanStart()) return;
    run_ = std::make_unique<AutoplayRun>(options, WatchNow());
    beganFrame_ = engine::Time::frameCount;
    pauseLeft_ = 0;
    noticeLeft_ = 0;
    holdingTable_ = true;
    table->bettingLocked = true;
    if (!table->Round.TrayHeldByRound()) table->SetColliderStatus(false);
    if (BackKeyManager::Instance) {
        // On top of the table's own entry: the back key stops the run and stays at the table.
        BackKeyManager::Instance->Register(BackKey, 1, [this] { StopRun(AutoplayStop::BackKey); });
        backRegistered_ = true;
    }
    if (Catcher) {
        Catcher->SetActive(true);
        Catcher->SetAsLastSibling();
    }
    engine::Debugger::Log("Autoplay: {0} rounds, stop below {1}, stop on a win above {2}",
                          options.rounds, options.stopBelow, options.stopWinAbove);
    RefreshRunBanner();
}

// ---- Every frame ----

void AutoplayController::Update() {
    BasePlayerScene* table = BasePlayerScene::Instance;
    if (running()) {
        if (table == nullptr)
            StopRun(AutoplayStop::TableClosed);
        else
            Step(*table);
    }
    if (!running() && holdingTable_ && !engine::Input::GetMouseButton(0)) {
        // The press that stopped the run has ended: the table is the player's again.
        holdingTable_ = false;
        if (table) {
            table->bettingLocked = false;
            if (!table->Round.TrayHeldByRound()) table->SetColliderStatus(true);
        }
    }
    if (noticeLeft_ > 0) {
        noticeLeft_ -= engine::Time::unscaledDeltaTime;
        if (noticeLeft_ <= 0 && Banner && !running()) Banner->SetActive(false);
    }
    SetButtonLook(OpenButton, Tappable());
}

AutoplayWatch AutoplayController::WatchNow() const {
    AutoplayWatch w;
    if (const GameData* record = GameDataManager::GameData.get()) {
        w.level = record->PlayerLevel;
        // One sum over all achievements is enough to notice a new step in any of them: steps of 1,
        // 3 and 0 add 4, and one more step adds 5.
        for (const AchieveCompleteInfo& a : record->AchieveCompleteInfoList)
            w.achievementSteps += a.FinishStep;
    }
    if (backRegistered_ && BackKeyManager::Instance) {
        // Every dialog registers with the back key when it opens: one above ours is over the
        // table.
        const auto& stack = BackKeyManager::Instance->backInfos;
        // Walks from the top of the stack down to the run's own entry. An entry met before it
        // means a dialog is open; if ours is on top, the loop breaks at once and the flag is not
        // set.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->Key == BackKey) break;
            w.dialog = true;
        }
    }
    return w;
}

void AutoplayController::OnPointerDown(engine::PointerEventData&) {
    if (running()) StopRun(AutoplayStop::Tap);
}

void AutoplayController::Step(BasePlayerScene& table) {
    // Any press stops the run, wherever it lands (the catcher keeps it from the table).
    if (engine::Input::GetMouseButtonDown(0) && engine::Time::frameCount > beganFrame_) {
        StopRun(AutoplayStop::Tap);
        return;
    }
    if (!run_->Watch(WatchNow())) {
        End();
        return;
    }
    if (run_->roundOpen()) {
        if (table.Round.RoundInProgress()) return;
        const int64_t balance =
            GameDataManager::GameData ? GameDataManager::GameData->PlayerChip : 0;
        run_->RoundClosed(balance, table.Round.winNum);
        if (!run_->running()) {
            End();
            return;
        }
        pauseLeft_ = RoundPause;
        RefreshRunBanner();
        return;
    }
    // A round the player started before the run, or the pause after the last one; a big
    // win's moment is seen to its end first.
    if (table.Round.RoundInProgress()) return;
    if (table.Round.resultBanner && table.Round.resultBanner->MomentShowing()) return;
    if (pauseLeft_ > 0) {
        pauseLeft_ -= engine::Time::unscaledDeltaTime;
        return;
    }
    StartRound(table);
}

void AutoplayController::StartRound(BasePlayerScene& table) {
    if (run_->left() <= 0) {
        run_->NextRound();  // the run is over
        End();
        return;
    }
    if (table.Bets.UserTotalBetMoney <= 0) {
        if (!table.Bets.hasLastUserActions || table.Bets.LastUserActions.empty()) {
            StopRun(AutoplayStop::NothingToRebet);
            return;
        }
        // The rebet must pass the rule a chip placed by hand passes; a refusal shows its
        // notice.
        if (!table.Allow(table.Bets.StakeFor(table.Bets.LastUserTotalBetMoney))) {
            StopRun(AutoplayStop::Refused);
            return;
        }
        table.OnBaseClick(8);
        if (table.Bets.UserTotalBetMoney != table.Bets.LastUserTotalBetMoney) {
            StopRun(AutoplayStop::Refused);
            return;
        }
    }
    run_->NextRound();
    table.OnBaseClick(7);
    if (!table.Round.startRoll) {
        // The spin itself refused (its notice is up).
        StopRun(AutoplayStop::Refused);
        return;
    }
    RefreshRunBanner();
}

// ---- Ending ----

void AutoplayController::StopRun(AutoplayStop why) {
    // A second stop is ignored, so the first reason and its banner stand.
    if (!running()) return;
    run_->Stop(why);
    End();
}

void AutoplayController::End() {
    if (backRegistered_) {
        backRegistered_ = false;
        if (BackKeyManager::Instance) BackKeyManager::Instance->UnRegister(BackKey);
    }
    if (Catcher) Catcher->SetActive(false);
    const AutoplayStop why = run_ ? run_->reason() : AutoplayStop::TableClosed;
    engine::Debugger::Log("Autoplay: stopped after {0} rounds ({1})", run_ ? run_->started() : 0,
                          std::string(AutoplayStopName(why)));
    switch (why) {
        case AutoplayStop::Done:
            ShowBanner("Autoplay.Done");
            break;
        case AutoplayStop::BalanceBelow:
            ShowBanner("Autoplay.StoppedBalance", {TotalBetText(run_->options().stopBelow)});
            break;
        case AutoplayStop::BigWin:
            ShowBanner("Autoplay.StoppedWin", {TotalBetText(run_->options().stopWinAbove)});
            break;
        case AutoplayStop::LevelUp:
            ShowBanner("Autoplay.StoppedLevelUp");
            break;
        case AutoplayStop::Achievement:
            ShowBanner("Autoplay.StoppedAchievement");
            break;
        case AutoplayStop::Tap:
        case AutoplayStop::BackKey:
            ShowBanner("Autoplay.Stopped");
            break;
        default:
            // A dialog or notice says it, or nobody is looking.
            if (Banner) Banner->SetActive(false);
            noticeLeft_ = 0;
            return;
    }
    noticeLeft_ = NoticeTime;
}

void AutoplayController::ShowBanner(const std::string& key, std::vector<std::string> args) {
    if (!Banner) return;
    // The text is set before the plate is shown, so an earlier message does not appear first.
    DialogPanel::SetLabel(BannerText, key, std::move(args));
    Banner->SetActive(true);
}

void AutoplayController::RefreshRunBanner() {
    // Without a live run nothing is written, so a late refresh cannot replace the message saying
    // why the run ended.
    if (!run_ || !run_->running()) return;
    // The rounds still to start, the one spinning not counted; the last says so.
    if (run_->left() > 0)
        ShowBanner("Autoplay.Left", {std::to_string(run_->left())});
    else
        ShowBanner("Autoplay.Last");
}

}  // namespace game
