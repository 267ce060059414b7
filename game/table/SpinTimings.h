#pragma once
// How long the parts of a spin take and how far they move: the table's own run (all times
// from its base duration roleTime, 2 s), or the short, calm run of reduced motion. Neither
// touches the draw or the settlement; both end with the ball at rest in the drawn pocket.
//
// Reduced motion: the table does not slide, the wheel turns slowly, the ball makes less than
// one and a half laps (never faster than in the full run) and drops in its last half second,
// and when the wheel stops the winning number is shown at once, still, and the bets settle
// then; the tray opens again two seconds later.
namespace game {

struct SpinTimings {
    // At the press: the table slides to x = tableSlideX over tableSlideSeconds (0: it stays).
    float tableSlideX = 450;
    float tableSlideSeconds = 1;
    // The wheel turns wheelTurn degrees over wheelSeconds; the ball runs for ballSeconds.
    float wheelTurn = -450;
    float wheelSeconds = 6;
    float ballSeconds = 4.8f;
    // The ball travels at least this far (degrees) before it rests.
    float ballMinTravel = 1080;
    // The ball starts inward dropBefore seconds before it lands; its pivot rises dropRate
    // per second from then.
    float dropBefore = 1;
    float dropRate = 0.5f;
    // From the wheel's stop: the zooming, pulsing label with the table sliding back
    // (resultAnimated), or the label at once and still; the bets settle at settleAt, the tray
    // opens at resultSeconds.
    bool resultAnimated = true;
    float settleAt = 1.7f;
    float resultSeconds = 3.9f;

    // The run for `roleTime`, full or reduced.
    static SpinTimings For(bool reducedMotion, float roleTime);

    // Where the wheel stands (degrees) `seconds` after the press.
    float WheelAngleAt(float seconds) const;
    // The ball's final rotation for the resting angle `ballAngle` (BasePlayerScene::BallAngleOf)
    // in the wheel: the wheel's angle at the landing plus ballAngle, plus whole laps up to at
    // least ballMinTravel. For the full run that is ballAngle + 1080.
    float BallTurn(float ballAngle) const;
};

}  // namespace game
