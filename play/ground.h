// The stage's ground: the tile grid, the ground targets and the stars.
#pragma once

#include "common/tile_grid.h"

constexpr int MAX_STARS = 16;
constexpr int MAX_GROUND_TARGETS = 5120;

// Destroyed scoring targets at which each stage (1 to 16) pays its
// destroy-all bonus.
constexpr int DESTROY_ALL_TOTALS[16] = {900, 1300, 1350, 550, 1400, 550, 1200, 800,
                                        240, 950,  2300, 600, 700,  4000, 50,  110};

struct Star {
    int active;
    int x;
    int y;
    int speed;
    int colour;
};

struct StageMap {
    Star stars[MAX_STARS];
    int tileGrid[MAP_ROWS][MAP_COLUMNS];
    int destroyAllPopupTimer;
};

struct GroundTarget {
    int code;
    int hp;
    int score;
    int x;
    int y;
    int column;
    int row;
    int radius;
    int active;
    int destroyed;
    int explosionX;
    int explosionY;
    int explosionActive;
    int explosionFrame;
};

struct GroundTargets {
    GroundTarget targets[MAX_GROUND_TARGETS];
};

struct PlayState;
struct PlayerShots;
struct PowerUpItems;
struct GraphicTable;
struct SoundTable;

void clearGroundTargets(GroundTargets* targets);
void resetStageMap(StageMap* map);
void copyStageGrid(StageMap* map, const PlayState* play);
void loadStage(PlayState* play, GroundTargets* targets, StageMap* map);
// The second half of the load: one target per cell of codes 0 to 62 of the
// grid already in the map, in row-major order, into the free records.
void buildGroundTargets(const StageMap* map, GroundTargets* targets);

void spawnStar(PlayState* play, StageMap* map);
void moveStars(StageMap* map);
void drawStars(const StageMap* map);
void drawStageMap(StageMap* map, PlayState* play, GroundTargets* targets, const GraphicTable* graphics);
void drawGroundExplosions(GroundTargets* targets, const GraphicTable* graphics);
void drawDestroyAllBonus(StageMap* map, const PlayState* play, const GraphicTable* graphics);

void updateGroundTargets(StageMap* map, PlayState* play, PlayerShots* shots, GroundTargets* targets, PowerUpItems* items, const SoundTable* sounds);
// One shot's hit on target `index`, whose code is `code` at that moment.
void damageGroundTarget(PlayState* play, StageMap* map, GroundTargets* targets, PowerUpItems* items,
                        const SoundTable* sounds, int index, int code);
void checkDestroyAllBonus(PlayState* play, StageMap* map, const SoundTable* sounds);
// Ends target `index` and starts its explosion over its cell.
void destroyGroundTarget(GroundTargets* targets, int index);
