#include "platform/kit.h"
#include "shell/scenes.h"

void waitMenuAction() {
    WaitMilliseconds(MENU_WAIT_MS);
}

void keepMusicPlaying(const SoundTable* sounds, int slot) {
    if (IsSoundPlaying(sounds->handles[slot]) == 0) {
        StartSound(sounds->handles[slot], SOUND_PLAY_BACKGROUND, 1);
    }
}
