/*
 * Registers the component; its behaviour comes entirely from ParticleMeteor.
 */
#include "game/ui/FavoFinishParticleMeteor.h"

namespace game {

P38_REGISTER_COMPONENT(FavoFinishParticleMeteor);

}  // namespace game
