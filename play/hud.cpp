/*
 * Draws the player ship and everything over it: barrier and burst orbs, score, stage, lives and
 * weapon readouts, the burst gauge, bonus popups, the boss time bonus, the stage-clear tally, the
 * player explosion and game over. drawPlayerAndHud does this in that order, so later pieces cover
 * earlier ones. Several helpers also advance state kept in PlayState, such as orb angles, popup
 * timers, the ready animation and the explosion frame, so each call moves those animations one
 * step. HudState is scratch for the digit arrays the number drawing reads.
 */
#include "play/hud.h"

#include "platform/kit.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "play/play_state.h"
#include "common/digits.h"
#include "common/resource_indices.h"
#include "common/records.h"

namespace {

constexpr int SMALL_DIGIT_STEP = 16;
constexpr int LARGE_DIGIT_STEP = 26;
constexpr int GAUGE_BAR_FULL_WIDTH = 62;
constexpr int BURST_READY_START_RADIUS = 100;
constexpr double PI = 3.14159265358979323846;

// splitDigits that also keeps the number being split in the HUD's scratch,
// as the HUD draws it.
void splitHudDigits(HudState* hud, int value, int digitCount, int* digits) {
    hud->digitValue = value;
    splitDigits(value, digitCount, digits);
}

// The orbs circle the ship at radius 32, centred 4 pixels up-left of it. y is subtracted, so a
// growing angle turns an orb counterclockwise on screen. The first orb turns 0.8 rad per frame,
// the second 0.4 the other way. Positions are stored in PlayState, not only drawn.
void drawBarrierOrbs(PlayState* play, const GraphicTable* graphics) {
    const float tx = play->playerX - 4.0f;
    const float ty = play->playerY - 4.0f;
    play->barrierOrbAngle[0] += 0.8f;
    play->barrierOrbAngle[1] -= 0.4f;
    for (int i = 0; i < BARRIER_ORB_COUNT; ++i) {
        play->barrierOrbX[i] = tx + 32.0f * cosRounded(play->barrierOrbAngle[i]);
        play->barrierOrbY[i] = ty - 32.0f * sinRounded(play->barrierOrbAngle[i]);
    }
    for (int i = 0; i < BARRIER_ORB_COUNT; ++i) {
        drawImage(graphics, GRAPHIC_BARRIER_ORB, truncateToInt(play->barrierOrbX[i]),
                  truncateToInt(play->barrierOrbY[i]));
    }
}

void drawBurstGauge(const PlayState* play, HudState* hud) {
    // Integer arithmetic: a gauge of 50 gives 50 * 62 / 100 = 31 pixels, and a gauge of 1 gives 0.
    hud->gaugeBarWidth = play->burstGauge * GAUGE_BAR_FULL_WIDTH / 100;
    int colour;
    // Green while filling with the burst off, pink when full or while bursting; at 1 or less with
    // no burst, nothing is drawn.
    if (play->burstGauge > 1 && play->burstGauge < BURST_GAUGE_FULL && play->burstActive == 0) {
        colour = ColorFromRgb(200, 240, 130);
    } else if (play->burstGauge == BURST_GAUGE_FULL || play->burstActive == 1) {
        colour = ColorFromRgb(255, 185, 230);
    } else {
        return;
    }
    DrawRectangle(2, 43, 2 + hud->gaugeBarWidth, 47, colour, 1);
}

// Eight orbs spiral in on the ship once the gauge is full, once per filling.
void drawBurstReady(PlayState* play) {
    // burstReadyAnim is 0 while waiting for a full gauge, 1 while animating and 2 when done; only
    // 0 starts it.
    if (play->burstReadyAnim == 0) {
        if (play->burstGauge == BURST_GAUGE_FULL) {
            play->burstReadyAnim = 1;
            play->burstReadyRadius = BURST_READY_START_RADIUS;
            // Eight angles a quarter-pi apart.
            const double startAngles[BURST_ORB_COUNT] = {
                0.0, PI / 4.0, PI / 2.0, 3.0 * PI / 4.0, PI, -PI / 4.0, -PI / 2.0, -3.0 * PI / 4.0,
            };
            for (int i = 0; i < BURST_ORB_COUNT; ++i) {
                play->burstOrbAngle[i] = static_cast<float>(startAngles[i]);
            }
        }
        return;
    }
    if (play->burstReadyAnim != 1) {
        return;
    }
    const float radius = static_cast<float>(play->burstReadyRadius);
    for (int i = 0; i < BURST_ORB_COUNT; ++i) {
        play->burstOrbAngle[i] += 0.5f;
        play->burstOrbX[i] = play->playerX + cosRounded(play->burstOrbAngle[i]) * radius;
        play->burstOrbY[i] = play->playerY - sinRounded(play->burstOrbAngle[i]) * radius;
        const int x = truncateToInt(play->burstOrbX[i]);
        const int y = truncateToInt(play->burstOrbY[i]);
        DrawCircleAt(x, y, 10, ColorFromRgb(255, 255, 255), 1);
        DrawCircleAt(x, y, 8, ColorFromRgb(65, 95, 250), 1);
    }
    // The radius drops one pixel per frame from 100, so the orbs are drawn on 101 frames, the last
    // at radius 0 on the ship, before the state moves to 2.
    if (play->burstReadyRadius > 0) {
        --play->burstReadyRadius;
    } else {
        play->burstReadyAnim = 2;
    }
}

// A bonus popup's amount: four small digits, or five from 10,000 on.
void drawThousands(const GraphicTable* graphics, int amount, int x, int y) {
    const int digitCount = amount < 10000 ? 4 : 5;
    drawDigits(graphics, GRAPHIC_NUMBER_SMALL, amount, digitCount, x, y, SMALL_DIGIT_STEP);
}

// Popups blink: hidden whenever the count just reached a multiple of 3.
void drawItemPopups(PlayState* play, const GraphicTable* graphics) {
    for (int i = 0; i < ITEM_POPUP_COUNT; ++i) {
        if (play->itemPopupTimer[i] <= 0) {
            continue;
        }
        // Decremented before the test, so the popup's last frame, at 0, is hidden too. The amount
        // is itemPopupStep thousands, so step 3 shows 3000.
        --play->itemPopupTimer[i];
        if (play->itemPopupTimer[i] % 3 == 0) {
            continue;
        }
        const int x = play->itemPopupX[i];
        const int y = play->itemPopupY[i];
        drawImage(graphics, GRAPHIC_BONUS, x, y);
        drawThousands(graphics, play->itemPopupStep[i] * 1000, x, y + 14);
    }
}

// Never blinks; drawn at a fixed spot once per call. With 1 ten-thousand and 2 thousands it shows
// 12000, which drawThousands writes in five digits.
void drawPanelPopup(PlayState* play, const GraphicTable* graphics) {
    if (play->panelPopupTimer <= 0) {
        return;
    }
    --play->panelPopupTimer;
    drawImage(graphics, GRAPHIC_PANEL_BONUS, 281, 182);
    drawThousands(graphics,
                  play->panelPopupTenThousands * 10000 + play->panelPopupThousands * 1000, 281,
                  210);
}

void drawTimeBonus(const PlayState* play, const GraphicTable* graphics, HudState* hud) {
    drawImage(graphics, GRAPHIC_TIME_LABEL, 500, 60);
    splitHudDigits(hud, play->bossTimeBonus, 4, hud->timeDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_SMALL, hud->timeDigits, 4, 500, 74, SMALL_DIGIT_STEP);
}

void drawStageClearTally(const GraphicTable* graphics, HudState* hud) {
    drawImage(graphics, GRAPHIC_STAGE_CLEAR, 158, 140);
    splitHudDigits(hud, hud->tallyBossPoints, 5, hud->tallyBossDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_LARGE, hud->tallyBossDigits, 5, 269, 166, LARGE_DIGIT_STEP);
    // The fixed 0 shows the time bonus as the ten times it pays.
    splitHudDigits(hud, hud->tallyTimeBonus, 4, hud->timeDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_LARGE, hud->timeDigits, 4, 269, 232, LARGE_DIGIT_STEP);
    // Four digits 26 pixels apart from x 269 end at 373, where this single image follows them.
    drawImage(graphics, GRAPHIC_NUMBER_LARGE, 373, 232);
    splitHudDigits(hud, hud->tallyTotal, 6, hud->tallyTotalDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_LARGE, hud->tallyTotalDigits, 6, 243, 298, LARGE_DIGIT_STEP);
}

}  // namespace

// Steps one explosion cell per call; once past EXPLOSION_LAST_FRAME it switches the explosion off
// and leaves the frame at 1.
void drawPlayerExplosion(const GraphicTable* graphics, PlayState* play) {
    const int frame = play->playerExplosionFrame;
    if (frame <= EXPLOSION_LAST_FRAME) {
        drawImage(graphics, GRAPHIC_EXPLOSION + explosionCell(frame), truncateToInt(play->playerExplosionX),
                  truncateToInt(play->playerExplosionY));
        ++play->playerExplosionFrame;
    } else {
        play->playerExplosionActive = 0;
        play->playerExplosionFrame = 1;
    }
}

void drawPlayerAndHud(PlayState* play, const GraphicTable* graphics, HudState* hud) {
    // The ship is drawn every frame, never blinking, also while it waits
    // below the screen.
    drawImage(graphics, GRAPHIC_SHIP, truncateToInt(play->playerX) - 16,
              truncateToInt(play->playerY) - 16);
    // The orbs come right after the ship so they cover it.
    if (play->barrier == 1) {
        drawBarrierOrbs(play, graphics);
    }
    drawImage(graphics, GRAPHIC_SCORE_LABEL, 2, 2);
    splitHudDigits(hud, play->score, 8, hud->hudDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_SMALL, hud->hudDigits, 8, 88, 2, SMALL_DIGIT_STEP);
    drawImage(graphics, GRAPHIC_STAGE_LABEL, 528, 2);
    splitHudDigits(hud, play->stage, 2, hud->hudDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_SMALL, hud->hudDigits, 2, 608, 2, SMALL_DIGIT_STEP);
    splitHudDigits(hud, play->lives, 2, hud->hudDigits);
    drawSplitDigits(graphics, GRAPHIC_NUMBER_SMALL, hud->hudDigits, 2, 18, 16, SMALL_DIGIT_STEP);
    if (play->barrier == 1) {
        drawImage(graphics, GRAPHIC_BARRIER_ICON, 2, 30);
    }
    // Icons sit 16 pixels apart from x 18; levels outside 1..3 show none.
    if (play->weaponLevel >= 1 && play->weaponLevel <= 3) {
        for (int level = 0; level < play->weaponLevel; ++level) {
            drawImage(graphics, GRAPHIC_WEAPON_ICON, 18 + SMALL_DIGIT_STEP * level, 30);
        }
    }
    drawBurstGauge(play, hud);
    drawBurstReady(play);
    drawItemPopups(play, graphics);
    drawPanelPopup(play, graphics);
    // The time bonus shows only during a boss fight and before the stage is cleared, when the
    // tally takes over.
    if (play->bossFight == 1 && play->stageCleared == 0) {
        drawTimeBonus(play, graphics, hud);
    }
    if (play->stageCleared == 1) {
        drawStageClearTally(graphics, hud);
    }
    if (play->playerExplosionActive == 1) {
        drawPlayerExplosion(graphics, play);
    }
    if (play->gameEnd == 1) {
        drawImage(graphics, GRAPHIC_GAME_OVER, 269, 160);
    }
}
