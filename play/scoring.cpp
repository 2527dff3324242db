/*
 * Bookkeeping for points and the burst gauge. The extra-life test compares the score with
 * nextExtend million, and both gauge helpers stop at BURST_GAUGE_FULL.
 */
#include "play/scoring.h"

#include "play/play_state.h"

void testExtraLife(PlayState* play) {
    constexpr long long pointsPerLife = 1000000;
    constexpr int mostLives = 99;
    // The product is long long, so with nextExtend at 3000 it reaches 3e9 without overflowing int.
    if (play->score >= play->nextExtend * pointsPerLife && play->lives < mostLives) {
        ++play->nextExtend;
        ++play->lives;
        play->extendNotice = 1;
    }
}

void raiseBurstGauge(PlayState* play, int amount) {
    play->burstGauge += amount;
    if (play->burstGauge > BURST_GAUGE_FULL) {
        play->burstGauge = BURST_GAUGE_FULL;
    }
}

void raiseGaugeUnlessBurst(PlayState* play, int amount) {
    raiseBurstGauge(play, play->burstActive == 0 ? amount : 0);
}
