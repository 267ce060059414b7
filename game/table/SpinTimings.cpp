#include "game/table/SpinTimings.h"

#include <algorithm>
#include <cmath>

namespace game {

SpinTimings SpinTimings::For(bool reduced, float roleTime) {
    SpinTimings t;
    t.wheelSeconds = roleTime * 3;
    t.ballSeconds = roleTime * 2.4f;
    if (!reduced) return t;
    t.tableSlideX = 0;
    t.tableSlideSeconds = 0;
    t.wheelTurn = -48;
    t.wheelSeconds = 2.4f;
    t.ballSeconds = 2;
    t.ballMinTravel = 90;
    t.dropBefore = 0.5f;
    t.dropRate = 1;
    t.resultAnimated = false;
    t.resultIn = 0;
    t.settleAt = 0;
    t.labelOutAt = 0;
    t.resultSeconds = 2;
    return t;
}

float SpinTimings::WheelAngleAt(float seconds) const {
    if (wheelSeconds <= 0) return wheelTurn;
    return wheelTurn * std::clamp(seconds / wheelSeconds, 0.f, 1.f);
}

float SpinTimings::BallTurn(float ballAngle) const {
    // In the wheel's frame the ball must come to ballAngle; in the frame of the wheel's parent
    // that is the wheel's angle at the landing plus ballAngle, give or take whole laps.
    // A wheel that has turned whole laps by then (the full run: -360) adds nothing, exactly.
    float wheel = std::fmod(WheelAngleAt(ballSeconds), 360.f);
    if (std::fabs(wheel) < 1e-3f || std::fabs(std::fabs(wheel) - 360.f) < 1e-3f) wheel = 0;
    const float turn = wheel + ballAngle;
    const float laps = std::ceil((ballMinTravel - turn) / 360.f);
    return turn + 360.f * laps;
}

}  // namespace game
