/*
 * Registers ParticlesChipLevelUpCollect as an engine component and does nothing else.
 */
#include "game/effects/ParticlesChipLevelUpCollect.h"

#include <cmath>

#include "game/effects/EffectRandom.h"
#include "game/shell/Config.h"

namespace game {

P38_REGISTER_COMPONENT(ParticlesChipLevelUpCollect);

}  // namespace game
