/*
 * Sets the starting values of each twinkling particle, with one set for its first run and another
 * for the runs after it.
 */
#include "game/ui/AchievementEffectBe.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(AchievementEffectBe);

void AchievementEffectBe::Setup(Particle& p, bool again) {
    // Only the first run is staggered; a repeat keeps its old Delay.
    if (!again) p.Delay = RandomRange(0, 2);
    p.LifeTime = RandomRange(2, 3);
    p.Speed = {0, 0, 0};
    if (p.Icon) p.CurPosition = p.Icon->node()->rect().localPosition();
    p.RotationSpeed = {0, 0, static_cast<float>(RandomInt(100, 600))};
    // The first run shrinks; repeats start at full size and hold it, leaving the fade and spin.
    p.ScaleSpeed = again ? engine::Vector3{0, 0, 0} : engine::Vector3{-1.2f, -1.2f, -1.2f};
    if (again) p.CurScale = {1, 1, 1};
    p.CurAlpha = RandomRange(0.99f, 1);
    p.AlphaSpeed = -0.8f;
}

}  // namespace game
