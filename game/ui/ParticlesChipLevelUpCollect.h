#pragma once
// The level-up dialog's chips: as the rewarded video's.
#include "game/ui/ParticlesChipAdCollect.h"

namespace game {

class ParticlesChipLevelUpCollect : public ParticlesChipAdCollect {
  public:
    static inline ChipCollectEnds Ends;
    ChipCollectEnds& ends() override { return Ends; }

  protected:
};

}  // namespace game
