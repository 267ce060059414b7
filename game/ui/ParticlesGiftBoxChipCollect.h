#pragma once
// The gift box's chips: they grow from small and faint as they burst downward.
#include "game/ui/ParticlesChipCollect.h"

namespace game {

class ParticlesGiftBoxChipCollect : public ParticlesChipCollect {
  public:
    static inline ChipCollectEnds Ends;
    ChipCollectEnds& ends() override { return Ends; }

  protected:
    void Offsets(engine::Vector2 out[3]) const override;
    void SetUpChip(ParticleChip& chip, int i) override;
    void FitEnds(ChipCollectEnds& e) const override;
};

}  // namespace game
