/*
 * Advances particles frame by frame and copies their values to the picture objects. Each Step
 * variant returns at once for a dead particle, counts Delay down while hidden, then spends
 * LifeTime and ends in either Die or Apply. They differ in their clock, in their scaling and in
 * what follows a death. A dead particle stays idle until Revive clears IsDestroy.
 */
#include "game/ui/Particle.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/Particle_Star.h"
#include "game/ui/Particle_levelup.h"

namespace game {

namespace {
engine::Vector3 NotBelowZero(engine::Vector3 v) {
    return {std::max(0.f, v.x), std::max(0.f, v.y), std::max(0.f, v.z)};
}
}  // namespace

void Particle::SetVisible(bool on) const {
    if (Icon && Icon->node()->activeSelf() != on) Icon->node()->SetActive(on);
}

void Particle::Apply() const {
    if (!Icon) return;
    engine::RectTransform& rt = Icon->node()->rect();
    rt.SetLocalPosition(CurPosition);
    rt.localRotation = CurRotation.z;
    rt.localScale = CurScale;
    // An empty Sprite leaves the object's own picture in place.
    if (!Sprite.empty()) Icon->sprite = Sprite;
    // The clamp keeps the product within a byte; 0.5 becomes 127.
    Icon->color = {255, 255, 255, static_cast<uint8_t>(std::clamp(CurAlpha, 0.f, 1.f) * 255)};
}

void Particle::Revive() {
    IsDestroy = false;
}

// Applies alpha 0 at once, so the picture disappears even when nobody hides the node afterwards,
// as in Particle_levelup.
void Particle::Die() {
    IsDestroy = true;
    CurAlpha = 0;
    Apply();
}

void Particle::Step(float dt) {
    if (IsDestroy) return;
    if (Delay > 0) {
        Delay -= dt;
        SetVisible(false);
        return;
    }
    SetVisible(true);
    LifeTime -= dt;
    if (LifeTime <= 0) {
        Die();
        if (DestroyAction)
            DestroyAction(*this);
        else
            SetVisible(false);
        // The action may have relaunched this particle, so going on would charge this frame's dt
        // to the new life.
        return;
    }
    SpeedAdd = engine::Vector3{0, G, 0} * dt;
    // Half the speed gained in this frame gives the average speed, which is exact for a constant
    // G.
    CurPosition += (Speed + SpeedAdd / 2) * dt;
    Speed += SpeedAdd;
    CurRotation += RotationSpeed * dt;
    if (LifeTime < 0.1f) CurScale = NotBelowZero(CurScale + ScaleSpeed * dt);
    CurAlpha = std::max(0.f, CurAlpha + AlphaSpeed * dt);
    Apply();
}

void Particle_Star::Revive() {
    Particle::Revive();
    // A negative time makes the next Step start its clock afresh, so time spent in the pool is not
    // taken off the new life.
    lastTime = -1;
}

void Particle_Star::Step(float) {
    if (IsDestroy) return;
    const double now = engine::Time::realtimeSinceStartup;
    if (lastTime < 0) lastTime = now;
    const float elapsed = static_cast<float>(now - lastTime);
    lastTime = now;
    if (Delay > 0) {
        Delay -= elapsed;
        SetVisible(false);
        return;
    }
    SetVisible(true);
    LifeTime -= elapsed;
    if (LifeTime <= 0) {
        Die();
        if (DestroyAction)
            DestroyAction(*this);
        else
            SetVisible(false);
        return;
    }
    CurRotation += RotationSpeed * (elapsed / 3);
    CurScale += ScaleSpeed * (elapsed / 3);
    if (CurScale.x < 0.2f || CurScale.y < 0.2f) {
        CurScale = {0.2f, 0.2f, 0.2f};
        ScaleSpeed = {0, 0, 0};
        AlphaSpeed = -2;
    }
    CurAlpha = std::max(0.f, CurAlpha + AlphaSpeed / 3 * elapsed);
    Apply();
}

void Particle_levelup::Revive() {
    Particle::Revive();
    next = false;
}

void Particle_levelup::Step(float dt) {
    if (IsDestroy) return;
    if (Delay > 0) {
        Delay -= dt;
        SetVisible(false);
        return;
    }
    SetVisible(true);
    LifeTime -= dt;
    CurRotation += RotationSpeed * dt;
    CurScale = NotBelowZero(CurScale + ScaleSpeed * dt);
    if (LifeTime <= 0) {
        CurScale = {std::min(CurScale.x, 1.f), std::min(CurScale.y, 1.f),
                    std::min(CurScale.z, 1.f)};
        next = true;
        Die();
        return;
    }
    CurAlpha = std::max(0.f, CurAlpha + AlphaSpeed * dt);
    Apply();
}

}  // namespace game
