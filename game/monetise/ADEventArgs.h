#pragma once
// The video service's playable event: the new value of VungleHelper::Playable.
namespace game {

struct ADEventArgs {
    bool Result = false;
};

}  // namespace game
