#pragma once
// The start-up step machine (LoadingOrder::Instance) of the first scene. One step per frame;
// only even steps act, each first moving to the odd step after it:
//   0  the time sync (TimeManager::InitStart; it sets 2 when it completes)
//   2  the configuration (XmlConfigManager::InitStart; it sets 4 once one is loaded)
//   4  the record and ledger (GameDataManager::InitStart; it sets 6), then the purchase,
//      video, report and audio services and, while the record's QuorLogin is false, the
//      user-center login
//   6  LoadScene: "MenuScene", or "TutorialScene" for a record whose TutorialIndex is 0
//   7  nothing, for the rest of the run (the object survives every scene load)
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class LoadingOrder : public engine::Component {
  public:
    static inline LoadingOrder* Instance = nullptr;

    int32_t LoadingStep = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Loads the first playable scene asynchronously and waits for it.
    engine::Routine LoadScene();

    // How the stages hand the machine on (no-op without a step machine: tools, tests).
    static void SetStep(int32_t step);
};

}  // namespace game
