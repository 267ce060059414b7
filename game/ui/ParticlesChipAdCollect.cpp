/*
 * Supplies the start values and end points for a chip group that scatters at high speed. The base
 * calls FitEnds when the first group is created, EndFor and Offsets from Intial, and SetUpChip for
 * each chip at launch.
 */
#include "game/ui/ParticlesChipAdCollect.h"

#include <cmath>

#include "game/shell/Config.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(ParticlesChipAdCollect);

void ParticlesChipAdCollect::FitEnds(ChipCollectEnds& e) const {
    const float r = Config::Ratio();
    // Only the heights follow the ratio; EndPosition_Home is not set here.
    e.EndPosition = {321.9f, 318.8f * r};
    e.EndPosition_Play = {265.9f, 318.8f * r};
}

void ParticlesChipAdCollect::Offsets(engine::Vector2 out[3]) const {
    out[0] = {100, -250};
    out[1] = {0, -100};
    out[2] = {-50, -50};
}

engine::Vector2 ParticlesChipAdCollect::EndFor(engine::Vector2 target) const {
    return target;
}

void ParticlesChipAdCollect::SetUpChip(ParticleChip& chip, int i) {
    chip.CurPosition = {-83, -29};
    chip.CurScale = {1, 1, 1};
    chip.CurAlpha = 1;
    chip.Delay = RandomRange(0, 0.5f);
    chip.ExplosionTime = 0.01f;
    const float grow = 0.8f / 0.01f;
    chip.ScaleSpeed = {grow, grow, grow};
    chip.AlphaSpeed = 0;
    // Chip i leaves at 30 i radians (not degrees), which scatters the burst.
    const float angle = 30.0f * static_cast<float>(i);
    const float speed = RandomRange(600, 799);
    // Chip 0 flies along +x. Chip 1 at 30 radians gets about (0.15, -0.99) times its speed.
    chip.Speed = {std::cos(angle) * speed, std::sin(angle) * speed};
    chip.SpeedAdd = {0, 0};
}

}  // namespace game
