#pragma once
// The rewarded video's chips: they fan out fast from beside the video button.
#include "game/ui/ParticlesChipCollect.h"

namespace game {

class ParticlesChipAdCollect : public ParticlesChipCollect {
  public:
    static inline ChipCollectEnds Ends;
    ChipCollectEnds& ends() override { return Ends; }

  protected:
    void Offsets(engine::Vector2 out[3]) const override;
    engine::Vector2 EndFor(engine::Vector2 target) const override;
    void SetUpChip(ParticleChip& chip, int i) override;
    void FitEnds(ChipCollectEnds& e) const override;
};

}  // namespace game
