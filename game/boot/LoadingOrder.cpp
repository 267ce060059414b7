/*
 * Drives the start-up as a counter that Update polls once per frame. A stage is started from its
 * even step and hands the machine on by setting the next even one, through the hook that Awake
 * points at SetStep. Stages can therefore finish at once or many frames later without knowing this
 * class. The last step starts a coroutine that loads the first playable scene.
 */
#include "game/boot/LoadingOrder.h"

#include "engine/core/Debugger.h"
#include "engine/core/LateAssets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingleInstance.h"
#include "game/monetise/IAPHelper.h"
#include "game/monetise/VungleHelper.h"
#include "game/progress/SaveService.h"
#include "game/report/QuorCenterHelper.h"
#include "game/report/ReportHelper.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/LanguageService.h"
#include "game/shell/StartupHooks.h"
#include "game/shell/TimeManager.h"
#include "game/shell/XmlConfigManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/MessagePanel.h"

namespace game {

P38_REGISTER_COMPONENT(LoadingOrder);

namespace {

// A service object the first scene lacks is a broken scene: say so, and go on without it.
template <class T>
T* Service(T* instance, const char* name) {
    if (!instance) engine::Debugger::LogError(std::string("The first scene has no ") + name);
    return instance;
}

}  // namespace

void LoadingOrder::Awake() {
    // A copy that fails the claim leaves before touching the hooks.
    if (!engine::ClaimSingleInstance(Instance, this)) return;
    StartupHooks::SetLoadingStep = &LoadingOrder::SetStep;
    StartupHooks::SavesFailing = [] {
        if (auto* p = DialogPanel::Open<MessagePanel>(MessagePanel::Path))
            p->Init(LanguageService::Instance().GetFromFile("Common", "SAVE_FAILED"));
    };
}

void LoadingOrder::OnDestroy() {
    // Checked before the release below, while Instance still tells the holder apart: a duplicate's
    // end must not unhook the live machine.
    if (Instance == this) {
        StartupHooks::SetLoadingStep = nullptr;
        StartupHooks::SavesFailing = nullptr;
    }
    engine::ReleaseSingleInstance(Instance, this);
}

void LoadingOrder::SetStep(int32_t step) {
    if (Instance) Instance->LoadingStep = step;
}

void LoadingOrder::Update() {
    switch (LoadingStep) {
        case 0:
            // Moved on before the call: a stage that completes inside InitStart sets 2 at once,
            // and a later write of 1 would overwrite it and stall the start-up. The odd value also
            // keeps the next frame from starting the stage again.
            LoadingStep = 1;
            if (auto* time = Service(TimeManager::Init, "TimeManager")) time->InitStart();
            break;
        case 2:
            LoadingStep = 3;
            XmlConfigManager::Instance()->InitStart();
            break;
        case 4: {
            LoadingStep = 5;
            SaveService::NewLaunch();
            // Even if this sets 6 at once, the services below still start first, since step 6
            // waits for the next Update.
            GameDataManager::Instance()->InitStart();
            if (auto* iap = Service(IAPHelper::Instance, "IAPHelper")) iap->InitStart();
            if (auto* video = Service(VungleHelper::Instance, "VungleHelper")) video->InitStart();
            if (auto* report = Service(ReportHelper::Instance, "ReportHelper")) report->InitStart();
            if (auto* audio = Service(AudioManager::Init, "AudioManager")) audio->InitStart();
            const GameData* record = GameDataManager::GameData.get();
            if (record && !record->QuorLogin)
                if (auto* quor = Service(QuorCenterHelper::Instance, "QuorCenterHelper"))
                    quor->InitStart();
            break;
        }
        case 6:
            LoadingStep = 7;
            StartRoutine(LoadScene());
            break;
        default:
            break;
    }
}

engine::Routine LoadingOrder::LoadScene() {
    const GameData* record = GameDataManager::GameData.get();
    // A missing record also leads to the tutorial.
    const char* scene = record && record->TutorialIndex != 0 ? "MenuScene" : "TutorialScene";
    co_await engine::SceneManager::LoadAsync(scene);
    engine::LateAssets::FirstScreenShown();  // it is drawn in this frame: the rest may come
}

}  // namespace game
