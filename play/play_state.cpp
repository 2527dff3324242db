/*
 * Sets up a fresh game's play state and empties the item-bonus popups. resetPlayState zeroes every
 * field first, so only the fields that start non-zero are written after it.
 */
#include "play/play_state.h"

void resetPlayState(PlayState* play) {
    *play = PlayState{};
    play->playerX = 320.0f;
    play->playerY = 528.0f;  // below the screen, where the entry glide starts
    play->playerRadius = 8;
    play->lives = 2;
    play->stage = 1;
    play->nextExtend = 1;
    play->loadStageRequest = 1;
    // A new game opens with the same 30-frame entry glide and 100 frames of invincibility that
    // settleHit gives after a lost life.
    play->entryFrames = 30;
    play->invincibleFrames = 100;
    play->playerExplosionX = -128.0f;
    play->playerExplosionY = -128.0f;
    play->bossRushIndex = 1;
    play->itemBonusStep = 1;
    play->panelBonusValue = 1000;
}

void clearItemBonusPopups(PlayState* play) {
    play->itemBonusStep = 1;
    for (int i = 0; i < ITEM_POPUP_COUNT; ++i) {
        play->itemPopupStep[i] = 0;
        play->itemPopupX[i] = 0;
        play->itemPopupY[i] = 0;
        play->itemPopupTimer[i] = 0;
    }
}
