/*
 * Supplies the gift box's own end points, path offsets and launch state to the shared chip-collect
 * effect. The base prepares each chip first; scale, alpha and speed are then replaced here, so the
 * base call must stay ahead of them.
 */
#include "game/ui/ParticlesGiftBoxChipCollect.h"

#include <cmath>

#include "game/shell/Config.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(ParticlesGiftBoxChipCollect);

void ParticlesGiftBoxChipCollect::FitEnds(ChipCollectEnds& e) const {
    const float r = Config::Ratio();
    e.EndPosition = e.EndPosition_Home = {220.3f, 321.9f * r};
    e.EndPosition_Play = {265.9f, 318.8f * r};
}

void ParticlesGiftBoxChipCollect::Offsets(engine::Vector2 out[3]) const {
    out[0] = {-200, -240};
    out[1] = {-80, -140};
    out[2] = {0, -50};
}

void ParticlesGiftBoxChipCollect::SetUpChip(ParticleChip& chip, int i) {
    ParticlesChipCollect::SetUpChip(chip, i);
    chip.CurScale = {0.2f, 0.2f, 0.2f};
    chip.CurAlpha = 0.2f;
    // Scale and alpha share one rate, so both go from 0.2 to 1 together; ExplosionTime must not be
    // zero.
    const float grow = 0.8f / chip.ExplosionTime;
    chip.ScaleSpeed = {grow, grow, grow};
    chip.AlphaSpeed = grow;
    // With no sideways part the burst is purely vertical, and only its pace differs between chips.
    chip.Speed = {0, RandomRange(-15.99f, -10.0f)};
}

}  // namespace game
