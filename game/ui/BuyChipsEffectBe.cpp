/*
 * Fills in a particle's random life, upward speed, place, size and fade, with `again` choosing a
 * second set of ranges that starts higher and larger.
 */
#include "game/ui/BuyChipsEffectBe.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/EffectRandom.h"

namespace game {

P38_REGISTER_COMPONENT(BuyChipsEffectBe);

void BuyChipsEffectBe::Setup(Particle& p, bool again) {
    p.LifeTime = RandomRange(0.8f, 1.5f);
    p.Speed = {0, RandomRange(10, 19), 0};
    // With IntialPosition.y at 100, y falls in 82 to 95.8, or in 100 to 105 with `again`.
    p.CurPosition = {again ? RandomRange(0, 236) : RandomRange(-118, 119),
                     again ? RandomRange(IntialPosition.y, IntialPosition.y + 5)
                           : RandomRange(IntialPosition.y - 18, IntialPosition.y - 4.2f),
                     0};
    const float s = again ? RandomRange(0.9f, 1.2f) : RandomRange(0.6f, 0.8f);
    p.CurScale = {s, s, s};
    p.CurAlpha = RandomRange(0.9f, 1);
    p.AlphaSpeed = -0.2f;
}

}  // namespace game
