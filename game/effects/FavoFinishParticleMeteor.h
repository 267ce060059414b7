#pragma once
// The shooting stars over a finished favo group; the same rules as ParticleMeteor.
#include "game/effects/ParticleMeteor.h"

namespace game {

class FavoFinishParticleMeteor : public ParticleMeteor {};

}  // namespace game
