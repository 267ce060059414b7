#pragma once
// The first scene's own controller. The scene carries one object of each long-lived service
// and the start-up step machine (LoadingOrder); on wake the controller reads the store
// flavour of the build ("BillingMode"), which selects the Amazon links and package names.
#include "engine/core/Component.h"

namespace game {

class SplashScene : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
