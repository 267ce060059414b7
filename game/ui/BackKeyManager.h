#pragma once
// The back key (Escape, Android back): a stack of handlers by key, and the game-time scale
// the top one asks for (0 stands the game still under a dialog, 1 lets it run). A long-lived
// service of the first scene: the first copy to wake is BackKeyManager::Instance and survives
// scene loads; a duplicate (the first scene loaded again) destroys itself at once.
//
//   BackKeyManager::Instance->Register("AlertPanel", 0, [this] { OnClose(); });   // on open
//   BackKeyManager::Instance->UnRegister("AlertPanel");                           // on close
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/BackKeyInfo.h"

namespace game {

class BackKeyManager : public engine::Component {
  public:
    static inline BackKeyManager* Instance = nullptr;

    std::vector<BackKeyInfo> backInfos;  // push order, the top last

    void Awake() override;
    void OnDestroy() override;

    // Not called at start-up; handlers register as their dialogs open.
    void InitStart();
    // InitStart has run in this launch.
    bool started() const { return started_; }

    // Pushes an entry and applies its time scale. A key already on the stack is logged as an
    // error and pushed again (one UnRegister then removes only the upper one).
    void Register(std::string_view key, float timescale, std::function<void()> callback);
    // Removes the topmost entry with `key`, then applies the new top's time scale (an empty
    // stack keeps the scale as it is).
    void UnRegister(std::string_view key);
    bool ContainKey(std::string_view key) const;
    void SetTimeScale();
    // The back key was released: the topmost entry with a callback runs, at most one. The
    // entry stays until its owner unregisters.
    void OnBackKey();

  private:
    bool started_ = false;
    int listener_ = 0;
};

}  // namespace game
