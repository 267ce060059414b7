#include "game/table/PlayScene.h"

namespace game {

P38_REGISTER_COMPONENT(PlayScene);

}  // namespace game
