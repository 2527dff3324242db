// The play field's shorthand for the kit: every sound starts from its slot in
// the background from the beginning, every picture is drawn from its table
// index with pure black left out, and every explosion shows the same cells.
#pragma once

#include "platform/kit.h"
#include "play/play_math.h"
#include "common/resource_indices.h"
#include "common/records.h"

// An explosion shows cell 0 for four frames and cells 1 to 7 for three each.
constexpr int EXPLOSION_LAST_FRAME = 24;

inline void playSound(const SoundTable* sounds, int slot) {
    StartSound(sounds->handles[slot], SOUND_PLAY_BACKGROUND, 1);
}

inline void drawImage(const GraphicTable* graphics, int index, int x, int y) {
    DrawImageAt(x, y, graphics->handles[index], 1);
}

// The explosion cell for a frame counter from 0 to EXPLOSION_LAST_FRAME.
inline int explosionCell(int frame) {
    return frame <= 3 ? 0 : (frame - 1) / 3;
}

// A player shot or an enemy bullet: a ring of the given colour with a dark rim
// wobbles around a white centre disc on a circle of radius 2, turning by
// -0.8 radians in every drawn frame.
inline void drawSpinningBall(float x, float y, float* spinAngle, float* spinX, float* spinY,
                             int ringColour) {
    constexpr float spinStep = 0.8f;
    constexpr float spinRadius = 2.0f;
    *spinAngle -= spinStep;
    *spinX = spinRadius * cosRounded(*spinAngle);
    *spinY = -spinRadius * sinRounded(*spinAngle);
    const int ringX = truncateToInt(x + *spinX);
    const int ringY = truncateToInt(y + *spinY);
    DrawCircleAt(ringX, ringY, 8, ColorFromRgb(64, 64, 64), 1);
    DrawCircleAt(ringX, ringY, 6, ringColour, 1);
    DrawCircleAt(truncateToInt(x), truncateToInt(y), 4, ColorFromRgb(255, 255, 255), 1);
}
