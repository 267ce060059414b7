#pragma once
// Chips that burst in every direction from IntialWorldPosition and fly to the table's balance
// (EndPosition_Play); the layout gives the control points.
#include "game/ui/ParticlesChipCollect.h"

namespace game {

class ParticlesChipCollectsCollect : public ParticlesChipCollect {
  public:
    static inline ChipCollectEnds Ends;
    void Intial(engine::Vector2 target) override;
    ChipCollectEnds& ends() override { return Ends; }

  protected:
    engine::Vector2 FlightEnd() override;
    void SetUpChip(ParticleChip& chip, int i) override;
    void FitEnds(ChipCollectEnds& e) const override;
};

}  // namespace game
