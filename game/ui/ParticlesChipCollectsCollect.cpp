/*
 * Sets up a burst of chips that all start at one shared point, each thrown at a random angle while
 * it grows and brightens. SetUpChip lets the base prepare the chip first and then overwrites its
 * position, scale, alpha and speed. The end points sit in a static, so instances of this class
 * share them.
 */
#include "game/ui/ParticlesChipCollectsCollect.h"

#include <cmath>

#include "game/shell/Config.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(ParticlesChipCollectsCollect);

void ParticlesChipCollectsCollect::FitEnds(ChipCollectEnds& e) const {
    const float r = Config::Ratio();
    e.EndPosition = e.EndPosition_Home = {321.9f, 318.8f * r};
    e.EndPosition_Play = {265.9f, 318.8f * r};
}

// FlightEnd reads EndPosition_Play, so a target given here does not change what it returns.
void ParticlesChipCollectsCollect::Intial(engine::Vector2 target) {
    ends().EndPosition = target;  // the layout's control points stay
}

engine::Vector2 ParticlesChipCollectsCollect::FlightEnd() {
    return ends().EndPosition_Play;
}

void ParticlesChipCollectsCollect::SetUpChip(ParticleChip& chip, int i) {
    ParticlesChipCollect::SetUpChip(chip, i);
    chip.CurPosition = IntialWorldPosition;
    chip.CurScale = {0.2f, 0.2f, 0.2f};
    chip.CurAlpha = 0.2f;
    // Covers the step from 0.2 to 1 in ExplosionTime, which must not be zero: a time of 0.5 gives
    // a rate of 1.6.
    const float grow = 0.8f / chip.ExplosionTime;
    chip.ScaleSpeed = {grow, grow, grow};
    chip.AlphaSpeed = grow;
    const float angle = RandomRange(0, 6.2831853f);
    // The length lies between 320 and 639.2; splitting it by cosine and sine keeps it the same for
    // every angle.
    const float speed = 0.8f * RandomRange(400, 799);
    chip.Speed = {std::cos(angle) * speed, std::sin(angle) * speed};
}

}  // namespace game
