// Scoring shared by everything the player can destroy.
#pragma once

struct PlayState;

// The extra-life test, made after points from a group member, a boss weak
// point, a defeated boss or a ground target: at most one life per test, and
// the step waits while lives stand at 99.
void testExtraLife(PlayState* play);

// The burst gauge rises by `amount` and stops at full.
void raiseBurstGauge(PlayState* play, int amount);
// The same for gauge that does not fill while a burst runs.
void raiseGaugeUnlessBurst(PlayState* play, int amount);
