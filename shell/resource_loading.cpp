/*
 * Fills the graphic and sound tables at fixed indices once, at start-up. Whole images go to their
 * listed indices, and sprite sheets are cut into runs of consecutive handles. Boss parts and
 * sounds take file names built from their slot numbers.
 */
#include "shell/resource_loading.h"

#include "platform/kit.h"

#include <cstdio>

namespace {

struct WholeImage {
    int index;
    const char* file;
};

// In load order.
constexpr WholeImage WHOLE_IMAGES[] = {
    {0, "Data/Graphic/SceneTitle.bmp"},
    {1, "Data/Graphic/SceneDifficalty.bmp"},
    {2, "Data/Graphic/SceneStageSelect.bmp"},
    {4, "Data/Graphic/SceneHighScoreEasy.bmp"},
    {5, "Data/Graphic/SceneHighScoreNormal.bmp"},
    {6, "Data/Graphic/SceneHighScoreHard.bmp"},
    {3, "Data/Graphic/SceneConfig.bmp"},
    {7, "Data/Graphic/SceneEnding.bmp"},
    {8, "Data/Graphic/Cursor.bmp"},
    {9, "Data/Graphic/ConfigShot.bmp"},
    {10, "Data/Graphic/ConfigBurst.bmp"},
    {11, "Data/Graphic/ConfigPowerUp.bmp"},
    {33, "Data/Graphic/Bullet.bmp"},
    {34, "Data/Graphic/Barrier.bmp"},
    {547, "Data/Graphic/Score.bmp"},
    {548, "Data/Graphic/Stage.bmp"},
    {573, "Data/Graphic/Time.bmp"},
    {582, "Data/Graphic/StageClear.bmp"},
    {583, "Data/Graphic/Bonus.bmp"},
    {584, "Data/Graphic/PanelBonus.bmp"},
    {585, "Data/Graphic/GameOver.bmp"},
    {12, "Data/Graphic/DestroyBuildingBonus.bmp"},
};

struct ImageSheet {
    const char* file;
    int count;
    int across;
    int down;
    int cellWidth;
    int cellHeight;
    int firstIndex;
};

// Each sheet is cut across by down into count cells, written to handles from firstIndex on.
// Character's 5 by 4 grid of 32-pixel cells fills 13 to 32, and Number_S's twelve 14 by 12 cells
// fill 561 to 572.
constexpr ImageSheet SHEETS[] = {
    {"Data/Graphic/Character.bmp", 20, 5, 4, 32, 32, 13},
    {"Data/Graphic/MapChip01.bmp", 256, 16, 16, 32, 32, 35},
    {"Data/Graphic/MapChip02.bmp", 256, 16, 16, 32, 32, 291},
    {"Data/Graphic/Number_L.bmp", 12, 12, 1, 24, 24, 549},
    {"Data/Graphic/Number_S.bmp", 12, 12, 1, 14, 12, 561},
    {"Data/Graphic/Explosion.bmp", 8, 8, 1, 32, 32, 574},
};

constexpr int BOSS_IMAGE_COUNT = 17;

constexpr int SOUND_EFFECT_COUNT = 9;
constexpr int SOUND_BUFFERS = 3;

}  // namespace

void loadGraphics(GraphicTable* graphics) {
    for (const WholeImage& image : WHOLE_IMAGES) {
        graphics->handles[image.index] = LoadImageFile(image.file, 0);
    }
    for (const ImageSheet& sheet : SHEETS) {
        LoadImageCells(sheet.file, sheet.count, sheet.across, sheet.down, sheet.cellWidth,
                       sheet.cellHeight, &graphics->handles[sheet.firstIndex], 0);
    }
    // Boss01.bmp to Boss17.bmp go to GRAPHIC_FIRST_BOSS and the sixteen handles after it; %02d
    // pads each number to two digits.
    for (int boss = 1; boss <= BOSS_IMAGE_COUNT; ++boss) {
        char file[64];
        std::snprintf(file, sizeof file, "Data/Graphic/Boss%02d.bmp", boss);
        graphics->handles[GRAPHIC_FIRST_BOSS + boss - 1] = LoadImageFile(file, 0);
    }
    graphics->handles[GRAPHIC_TESSVANE] = LoadImageFile("Data/Graphic/Tessvane.bmp", 0);
}

void loadSounds(SoundTable* sounds) {
    for (int slot = 0; slot < SOUND_TABLE_SIZE; ++slot) {
        char file[64];
        // Slots 0 to 8 take effects kv_se01 to kv_se09; later slots take music numbered from 1
        // again, so slot 9 gets kv_mu01.ogg and slot 10 gets kv_mu02.ogg.
        if (slot < SOUND_EFFECT_COUNT) {
            std::snprintf(file, sizeof file, "Data/Sound/kv_se%02d.wav", slot + 1);
        } else {
            std::snprintf(file, sizeof file, "Data/Music/kv_mu%02d.ogg", slot - SOUND_EFFECT_COUNT + 1);
        }
        sounds->handles[slot] = LoadSoundFile(file, SOUND_BUFFERS, -1);
    }
}
