#include "play/scoring.h"

#include "play/play_state.h"

void testExtraLife(PlayState* play) {
    constexpr long long pointsPerLife = 1000000;
    constexpr int mostLives = 99;
    if (play->score >= play->nextExtend * pointsPerLife && play->lives < mostLives) {
        ++play->nextExtend;
        ++play->lives;
        play->extendNotice = 1;
    }
}
