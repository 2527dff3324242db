/*
 * Runs the ending screen. Each frame it draws the lives bonus at 10000 per remaining life in 6
 * digits, then the final score in 8 digits, both through the ending's shared work value. Input
 * waits until frameCount has passed 10. After that, shot or burst stops the music and sets done.
 */
#include "platform/kit.h"
#include "play/play_state.h"
#include "common/input.h"
#include "shell/resource_loading.h"
#include "shell/scenes.h"

namespace {

constexpr int LIVES_BONUS_PER_LIFE = 10000;
constexpr int LIVES_BONUS_DIGITS = 6;
constexpr int SCORE_DIGITS = 8;
constexpr int DIGIT_STEP = 26;
// Input is ignored until this many frames of the ending have been shown.
constexpr int ENDING_GUARD_FRAMES = 10;

void drawWorkValue(const GraphicTable* graphics, EndingState* ending, int digitCount, int x,
                   int y) {
    splitDigits(ending->workValue, digitCount, ending->workDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_LARGE, ending->workDigits, digitCount, x, y,
                    DIGIT_STEP);
}

}  // namespace

void drawEndingScene(const GraphicTable* graphics, const PlayState* play, EndingState* ending) {
    DrawImageAt(0, 0, graphics->handles[GRAPHIC_SCENE_ENDING], 1);
    // The lives bonus is only shown here and is not added to the score; with 2 lives it shows
    // 20000.
    ending->workValue = play->lives * LIVES_BONUS_PER_LIFE;
    drawWorkValue(graphics, ending, LIVES_BONUS_DIGITS, 402, 244);
    ending->workValue = play->score;
    drawWorkValue(graphics, ending, SCORE_DIGITS, 350, 309);
}

void runEndingScene(EndingState* ending, const PlayState* play, const GraphicTable* graphics,
                    const SoundTable* sounds, const ButtonConfig* buttons) {
    keepMusicPlaying(sounds, SOUND_MENU_MUSIC);
    drawEndingScene(graphics, play, ending);
    // The counter climbs to 11 and then stays there, so from then on every frame checks the
    // buttons.
    if (ending->frameCount <= ENDING_GUARD_FRAMES) {
        ++ending->frameCount;
    } else if (isShotHeld(buttons) || isBurstHeld(buttons)) {
        waitMenuAction();
        StopSound(sounds->handles[SOUND_MENU_MUSIC]);
        ending->done = 1;
    }
}
