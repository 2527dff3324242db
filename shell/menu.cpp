/*
 * Holds the helpers the menus share: a fixed wait after each accepted action, wrapping cursor
 * steps, and music that restarts whenever it falls silent.
 */
#include "platform/kit.h"
#include "shell/scenes.h"

void waitMenuAction() {
    WaitMilliseconds(MENU_WAIT_MS);
}

int previousMenuItem(int value, int first, int last, int step) {
    // Only an exact match with an end wraps: title y 209 steps back to 369, and y 249 steps back
    // to 209.
    return value == first ? last : value - step;
}

int nextMenuItem(int value, int first, int last, int step) {
    return value == last ? first : value + step;
}

void keepMusicPlaying(const SoundTable* sounds, int slot) {
    if (IsSoundPlaying(sounds->handles[slot]) == 0) {
        StartSound(sounds->handles[slot], SOUND_PLAY_BACKGROUND, 1);
    }
}
