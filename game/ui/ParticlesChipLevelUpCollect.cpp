/*
 * Registers a component that inherits its behaviour and keeps its own static end points.
 */
#include "game/ui/ParticlesChipLevelUpCollect.h"

#include <cmath>

#include "game/shell/Config.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(ParticlesChipLevelUpCollect);

}  // namespace game
