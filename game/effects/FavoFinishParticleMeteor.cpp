/*
 * Registers the component, which adds nothing of its own to ParticleMeteor.
 */
#include "game/effects/FavoFinishParticleMeteor.h"

namespace game {

P38_REGISTER_COMPONENT(FavoFinishParticleMeteor);

}  // namespace game
