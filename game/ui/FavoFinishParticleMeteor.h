#pragma once
// The shooting stars over a finished favo group; the same rules as ParticleMeteor.
#include "game/ui/ParticleMeteor.h"

namespace game {

class FavoFinishParticleMeteor : public ParticleMeteor {};

}  // namespace game
