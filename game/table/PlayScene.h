#pragma once
// The controller of the scene "PlayScene": the table as BasePlayerScene has it. Put it on the
// scene's root "Canvas" (see BasePlayerScene.h for the parts the scene must hold).
#include "game/table/BasePlayerScene.h"

namespace game {

class PlayScene : public BasePlayerScene {};

}  // namespace game
