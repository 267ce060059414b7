/*
 * Starts from the member defaults and replaces only the id and the exit time.
 */
#include "game/shell/GameData.h"

#include "engine/codec/Uuid.h"

namespace game {

GameData GameData::NewRecord(DateTime now) {
    GameData d;
    d.DataId = engine::NewUuidV4();
    d.ExitTime = now;
    return d;
}

}  // namespace game
