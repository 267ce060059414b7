/*
 * Runs one chip through the phases Waiting, Burst, Stagger, Leg1 and Leg2 on the real-time clock.
 * EffectStart resets the timers, and each Step measures the time since the last one, moves the
 * chip as its phase demands, then applies scale and alpha. Speeds set at a phase change therefore
 * already count in the same Step. The end of Leg2 stops and hides the chip and reports its
 * arrival.
 */
#include "game/ui/ParticleChip.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/Bezier.h"
#include "game/ui/FrameImage.h"

namespace game {

void ParticleChip::Apply() const {
    if (!Icon) return;
    engine::RectTransform& rt = Icon->node()->rect();
    rt.SetLocalPosition({CurPosition.x, CurPosition.y, 0});
    rt.localScale = CurScale;
    // Only the alpha byte is written, so the picture keeps its tint.
    Icon->color.a = static_cast<uint8_t>(std::clamp(CurAlpha, 0.f, 1.f) * 255);
}

void ParticleChip::EffectStart() {
    BezierTime1 = BezierTime2 = 0;
    phase_ = Phase::Waiting;
    IsEffect = true;
    // Without this the first Step would count the time that passed before the launch.
    lastTime = engine::Time::realtimeSinceStartup;
    if (Icon) Icon->node()->SetActive(Delay <= 0);
    Apply();
}

void ParticleChip::Step() {
    if (!IsEffect) return;
    const double now = engine::Time::realtimeSinceStartup;
    const float dt = static_cast<float>(now - lastTime);
    lastTime = now;
    if (phase_ == Phase::Waiting) {
        if (Delay > 0) {
            Delay -= dt;
            if (Icon) Icon->node()->SetActive(false);
            return;
        }
        if (Icon) Icon->node()->SetActive(true);
        phase_ = Phase::Burst;
    }
    switch (phase_) {
        case Phase::Burst:
            ExplosionTime -= dt;
            CurPosition += (Speed + SpeedAdd / 2) * dt;
            Speed += SpeedAdd;
            if (ExplosionTime <= 0) {
                // Chips leave one after another: Index 3 waits 0.3 s. Scale and alpha hold still
                // meanwhile.
                BezierDelay = static_cast<float>(Index) * 0.1f;
                ScaleSpeed = {0, 0, 0};
                AlphaSpeed = 0;
                phase_ = Phase::Stagger;
            }
            break;
        case Phase::Stagger:
            BezierDelay -= dt;
            if (BezierDelay <= 0) {
                StartPosition = CurPosition;
                // With the default 0.6 this is -0.33 per second, taking about 0.2 off the scale
                // during the first leg.
                const float s = -0.2f / BezierTime1Set;
                ScaleSpeed = {s, s, s};
                if (FrameImageChip) FrameImageChip->EffectStart();
                phase_ = Phase::Leg1;
            }
            break;
        case Phase::Leg1:
            BezierTime1 += dt;
            // The cap stops a long frame from carrying the chip past the end of the curve.
            CurPosition = Bezier::PointOnTriangleBezier(StartPosition, B1Position1, B1Position2,
                                                        std::min(1.f, BezierTime1 / 0.6f));
            if (BezierTime1 >= 0.6f) {
                B1Position2 = CurPosition;  // the second leg starts exactly here
                // With the default 0.6 this is -1 per second, so a chip at 0.8 arrives at about
                // 0.2.
                const float s = -0.6f / BezierTime2Set;
                ScaleSpeed = {s, s, s};
                phase_ = Phase::Leg2;
            }
            break;
        case Phase::Leg2:
            BezierTime2 += dt;
            CurPosition = Bezier::PointOnTriangleBezier(B1Position2, B1Position3, EndPosition,
                                                        std::min(1.f, BezierTime2 / 0.6f));
            break;
        case Phase::Waiting:
            break;
    }
    CurScale = {std::max(0.f, CurScale.x + ScaleSpeed.x * dt),
                std::max(0.f, CurScale.y + ScaleSpeed.y * dt),
                std::max(0.f, CurScale.z + ScaleSpeed.z * dt)};
    CurAlpha += AlphaSpeed * dt;
    Apply();
    if (phase_ == Phase::Leg2 && BezierTime2 >= 0.6f) {
        // Cleared before the callback, so a relaunch from OnArrive would not be cancelled here.
        IsEffect = false;
        if (FrameImageChip) FrameImageChip->EffectEnd();
        if (Icon) Icon->node()->SetActive(false);
        if (OnArrive) OnArrive();
    }
}

}  // namespace game
