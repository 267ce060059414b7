#pragma once
// A burst of chip pictures that fly into the balance display (menu, free bonus,
// achievements): every chip of ParticleChipList is launched at once from the group's origin,
// bursts out, and flies two Bézier legs to the target given to Intial (the balance icon,
// ChipInfo::GetIconPos), playing "collect_Bonus". The variants differ in where the chips start,
// how they burst and where they end; see each class.
//
//   group->Intial(ChipInfo::Instance->GetIconPos(true));
//   group->EffectStart();
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "game/ui/ChipCollectEnds.h"
#include "game/ui/ParticleChip.h"

namespace game {

class ParticlesChipCollect : public engine::Component {
  public:
    static inline ChipCollectEnds Ends;

    std::vector<engine::Node*> ParticleChipList;
    engine::Vector2 IntialWorldPosition;
    engine::Vector2 B1Position1{-260, -90};
    engine::Vector2 B1Position2{40, 4};
    engine::Vector2 B1Position3{400, 180};

    // The end point and the control points from the target position.
    virtual void Intial(engine::Vector2 target);
    // Launches every chip.
    void EffectStart();
    // Hides the group.
    void EffectEnd();

    const std::vector<ParticleChip>& chips() const { return chips_; }
    virtual ChipCollectEnds& ends() { return Ends; }

    void Awake() override;
    void Update() override;
    static void Fields(engine::FieldTable& f);

  protected:
    // The three control-point offsets from the target.
    virtual void Offsets(engine::Vector2 out[3]) const;
    // The end point for a target.
    virtual engine::Vector2 EndFor(engine::Vector2 target) const;
    // Where the chip flies to when launched.
    virtual engine::Vector2 FlightEnd();
    // The start values of chip `i`.
    virtual void SetUpChip(ParticleChip& chip, int i);
    // The class's end points when its first group is created (Config ratios).
    virtual void FitEnds(ChipCollectEnds& e) const;

    std::vector<ParticleChip> chips_;
};

}  // namespace game
