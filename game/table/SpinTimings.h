#pragma once
// How long the parts of a spin take and how far they move: the table's own run (all times
// from its base duration roleTime, 2 s), or the short, calm run of reduced motion. Neither
// touches the draw or the settlement; both end with the ball at rest in the drawn pocket.
//
// Reduced motion, and the player's quick spin: the table does not slide, the wheel turns slowly,
// the ball makes less than one and a half laps (never faster than in the full run) and drops in its
// last half second, and when the wheel stops the winning number is shown at once, still, and the
// bets settle then; the tray opens again two seconds later.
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
    // From the wheel's stop. The full run (resultAnimated): the label zooms in over resultIn
    // while the table waits, the table slides back from resultIn and is in place at settleAt,
    // when the bets settle; the label pulses until labelOutAt, then fades and is gone at
    // resultSeconds, when the tray opens. Reduced: the label at once and still, the bets
    // settled at once, the tray open at resultSeconds.
    bool resultAnimated = true;
    float resultIn = 0.5f;
    float settleAt = 1.7f;
    float labelOutAt = 3.6f;
    float resultSeconds = 3.9f;
    // From the settlement. The winnings are credited creditAfter later when no bet lost,
    // creditAfterLoss when a bet lost and the winner stood before the first loser, creditLate
    // for a winner after a loser; when a bet lost the paid chips start paidAfterLoss later
    // (the lost stacks slide away first). The rebet button is looked at again rebetAfter
    // (rebetAfterLoss) later.
    float creditAfter = 1.45f;
    float creditAfterLoss = 2.45f;
    float creditLate = 2.5f;
    float paidAfterLoss = 1;
    float rebetAfter = 1.55f;
    float rebetAfterLoss = 2.55f;

    // The run for `roleTime`, full or reduced (reduced motion or quick spin).
    static SpinTimings For(bool reduced, float roleTime);

    // Where the wheel stands (degrees) `seconds` after the press.
    float WheelAngleAt(float seconds) const;
    // The ball's final rotation for the resting angle `ballAngle` (BasePlayerScene::BallAngleOf)
    // in the wheel: the wheel's angle at the landing plus ballAngle, plus whole laps up to at
    // least ballMinTravel. For the full run that is ballAngle + 1080.
    float BallTurn(float ballAngle) const;
};

}  // namespace game
