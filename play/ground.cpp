#include "play/ground.h"

#include "maps/stage_maps.h"
#include "platform/kit.h"
#include "play/items.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "play/play_state.h"
#include "play/scoring.h"
#include "play/shots.h"
#include "common/digits.h"
#include "common/resource_indices.h"
#include "common/records.h"
#include "common/tile_classes.h"

namespace {

// Where a stage's first screen shows the grid: row 285 at the top.
constexpr int FIRST_SCREEN_ROW = 285;

constexpr int MAP_CHIP_CELLS = 256;

constexpr int PANEL_BONUS_TOP = 16000;
constexpr int PANEL_POPUP_FRAMES = 200;
constexpr int DESTROY_ALL_POPUP_FRAMES = 300;
constexpr int DESTROY_ALL_BONUS = 100000;
constexpr int FINAL_DESTROY_ALL_BONUS = 1000000;

constexpr int STAR_BOTTOM = 490;

using StageMapBuilder = void (*)(int grid[MAP_ROWS][MAP_COLUMNS]);
constexpr StageMapBuilder STAGE_MAP_BUILDERS[STAGE_COUNT] = {
    buildStageMap01, buildStageMap02, buildStageMap03, buildStageMap04,
    buildStageMap05, buildStageMap06, buildStageMap07, buildStageMap08,
    buildStageMap09, buildStageMap10, buildStageMap11, buildStageMap12,
    buildStageMap13, buildStageMap14, buildStageMap15, buildStageMap16,
};

// What the destruction of a target of this class adds to the burst gauge.
void raiseGaugeFor(PlayState* play, const TileClass& kind) {
    if (kind.gaugeInBurst != 0) {
        raiseBurstGauge(play, kind.gauge);
    } else {
        raiseGaugeUnlessBurst(play, kind.gauge);
    }
}

// The first record in index order that belongs to cell (row, column), or -1.
// Records are made in row-major order of their cells, one per cell, so the
// neighbouring record is nearly always the one; `hint` is tried first.
int findTargetAtCell(const GroundTargets* targets, int row, int column, int hint) {
    if (hint >= 0 && hint < MAX_GROUND_TARGETS && targets->targets[hint].row == row &&
        targets->targets[hint].column == column) {
        return hint;
    }
    for (int i = 0; i < MAX_GROUND_TARGETS; ++i) {
        if (targets->targets[i].row == row && targets->targets[i].column == column) {
            return i;
        }
    }
    return -1;
}

void destroyWithOffset(GroundTargets* targets, int index, int offset) {
    GroundTarget& target = targets->targets[index];
    target.explosionX = target.x - offset;
    target.explosionY = target.y - offset;
    target.explosionActive = 1;
    target.explosionFrame = 0;
    target.destroyed = 1;
    target.active = 0;
    target.code = 0;
    target.hp = 0;
    target.radius = 0;
    target.x = -128;
    target.y = -128;
}

void writeCell(StageMap* map, const GroundTarget& target, int code) {
    if (target.row >= 0 && target.row < MAP_ROWS && target.column >= 0 &&
        target.column < MAP_COLUMNS) {
        map->tileGrid[target.row][target.column] = code;
    }
}

// Destroys the record of cell (row, column), if there is one, and wrecks it.
void destroyCellWith(StageMap* map, GroundTargets* targets, int row, int column, int hint,
                     int wreckCode) {
    const int index = findTargetAtCell(targets, row, column, hint);
    if (index < 0) {
        return;
    }
    destroyGroundTarget(targets, index);
    writeCell(map, targets->targets[index], wreckCode);
}

void payPanelBonus(PlayState* play, const SoundTable* sounds) {
    playSound(sounds, SOUND_BONUS_PAID);
    play->score += play->panelBonusValue;
    play->panelPopupTimer = PANEL_POPUP_FRAMES;
    if (play->panelBonusValue < PANEL_BONUS_TOP) {
        play->panelPopupTenThousands = 0;
        play->panelPopupThousands = play->panelBonusValue / 1000;
        play->panelBonusValue *= 2;
    } else {
        play->panelPopupTenThousands = play->panelBonusValue / 10000;
        play->panelPopupThousands = (play->panelBonusValue % 10000) / 1000;
    }
}

// The sound, count, points and gauge of a destruction; a turned panel pays
// the panel bonus between the sound and the rest.
void payDestruction(PlayState* play, const SoundTable* sounds, const GroundTarget& target,
                    TileClassId id) {
    const TileClass& kind = TILE_CLASSES[id];
    playSound(sounds, id == TILE_CLASS_HEAVY ? SOUND_LARGE_EXPLOSION : SOUND_SMALL_EXPLOSION);
    if (id == TILE_CLASS_TURNED_PANEL) {
        payPanelBonus(play, sounds);
    }
    play->destroyedCount += kind.counts;
    play->score += target.score;
    raiseGaugeFor(play, kind);
}

void damageBuilding(PlayState* play, StageMap* map, GroundTargets* targets,
                    const SoundTable* sounds, int index) {
    GroundTarget& target = targets->targets[index];
    if (target.hp > 0) {
        playSound(sounds, SOUND_HIT);
        return;
    }
    payDestruction(play, sounds, target, TILE_CLASS_BUILDING);
    const int row = target.row;
    const int column = target.column;
    // The building's explosion covers its whole block; its four cells take
    // the four quarters of the rubble.
    const TileClass& building = TILE_CLASSES[TILE_CLASS_BUILDING];
    destroyWithOffset(targets, index, building.offset);
    writeCell(map, target, building.wreck);
    destroyCellWith(map, targets, row, column + 1, index + 1, building.wreck + 1);
    destroyCellWith(map, targets, row + 1, column, -1, building.wreck + 2);
    destroyCellWith(map, targets, row + 1, column + 1, -1, building.wreck + 3);
    testExtraLife(play);
}

// Both cells of a pair lose a hit point together and fall together.
void damagePair(PlayState* play, StageMap* map, GroundTargets* targets, const SoundTable* sounds,
                int index, TileClassId id) {
    GroundTarget& target = targets->targets[index];
    const bool leftCell = id == TILE_CLASS_PAIR_LEFT;
    const TileClassId partnerId = leftCell ? TILE_CLASS_PAIR_RIGHT : TILE_CLASS_PAIR_LEFT;
    const int partnerColumn = target.column + (leftCell ? 1 : -1);
    const int partner =
        findTargetAtCell(targets, target.row, partnerColumn, index + (leftCell ? 1 : -1));
    if (target.hp > 0) {
        playSound(sounds, SOUND_HIT);
        if (partner >= 0) {
            --targets->targets[partner].hp;
        }
        return;
    }
    payDestruction(play, sounds, target, id);
    destroyGroundTarget(targets, index);
    writeCell(map, target, TILE_CLASSES[id].wreck);
    if (partner >= 0) {
        destroyGroundTarget(targets, partner);
        writeCell(map, targets->targets[partner], TILE_CLASSES[partnerId].wreck);
    }
    testExtraLife(play);
}

void parkStar(Star* star) {
    *star = Star{};
    star->x = star->y = -128;
}

}  // namespace

void clearGroundTargets(GroundTargets* targets) {
    for (GroundTarget& target : targets->targets) {
        target = GroundTarget{};
        target.x = target.y = -128;
        target.column = target.row = -128;
        target.explosionX = target.explosionY = -128;
    }
}

void resetStageMap(StageMap* map) {
    for (Star& star : map->stars) {
        parkStar(&star);
    }
    map->destroyAllPopupTimer = 0;
}

void copyStageGrid(StageMap* map, const PlayState* play) {
    if (play->stage < 1 || play->stage > STAGE_COUNT) {
        return;
    }
    // A builder writes every cell and nothing else, so it can fill the map's
    // grid directly, and the other fifteen need not run.
    STAGE_MAP_BUILDERS[play->stage - 1](map->tileGrid);
}

void buildGroundTargets(const StageMap* map, GroundTargets* targets) {
    // Slots only fill up during the build, so the first free slot never lies
    // before the last one taken.
    int slot = 0;
    for (int row = 0; row < MAP_ROWS; ++row) {
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const int code = map->tileGrid[row][column];
            const TileClass& kind = TILE_CLASSES[tileClassOf(code)];
            if (kind.target == 0) {
                continue;
            }
            while (slot < MAX_GROUND_TARGETS && (targets->targets[slot].active != 0 ||
                                                 targets->targets[slot].explosionActive != 0)) {
                ++slot;
            }
            if (slot == MAX_GROUND_TARGETS) {
                continue;  // no room: the tile is drawn but cannot be shot
            }
            GroundTarget& target = targets->targets[slot];
            target.code = code;
            target.hp = kind.hp;
            target.score = kind.score;
            target.radius = kind.radius;
            target.x = TILE_SIZE * column + kind.offset;
            target.y = TILE_SIZE * (row - FIRST_SCREEN_ROW) + kind.offset;
            target.column = column;
            target.row = row;
            target.active = 1;
            target.destroyed = 0;
        }
    }
}

void loadStage(PlayState* play, GroundTargets* targets, StageMap* map) {
    copyStageGrid(map, play);
    buildGroundTargets(map, targets);
}

void spawnStar(PlayState* play, StageMap* map) {
    if (play->stageFrame % 2 != 0) {
        return;
    }
    for (Star& star : map->stars) {
        if (star.active != 0) {
            continue;
        }
        star.active = 1;
        star.x = RandomUpTo(640);
        star.y = -4;
        star.speed = 2 + RandomUpTo(3);
        const int pick = RandomUpTo(20);
        if (pick <= 16) {
            star.colour = ColorFromRgb(255, 255, 255);
        } else if (pick == 17) {
            star.colour = ColorFromRgb(175, 15, 50);
        } else if (pick == 18) {
            star.colour = ColorFromRgb(65, 95, 250);
        } else {
            star.colour = ColorFromRgb(255, 240, 145);
        }
        return;
    }
}

void moveStars(StageMap* map) {
    for (Star& star : map->stars) {
        if (star.active == 0) {
            continue;
        }
        star.y += star.speed;
        if (star.y > STAR_BOTTOM) {
            parkStar(&star);
        }
    }
}

void drawStars(const StageMap* map) {
    for (const Star& star : map->stars) {
        if (star.active != 0) {
            DrawCircleAt(star.x, star.y, 1, star.colour, 1);
        }
    }
}

void drawStageMap(StageMap* map, PlayState* play, GroundTargets* targets,
                  const GraphicTable* graphics) {
    const int sheet = play->stage == FINAL_STAGE ? GRAPHIC_SECOND_MAP_CHIP : GRAPHIC_FIRST_MAP_CHIP;
    for (int row = 0; row < MAP_ROWS; ++row) {
        const int top = TILE_SIZE * (row - FIRST_SCREEN_ROW) + play->stageFrame;
        // Rows wholly off the screen would be clipped away.
        if (top <= -TILE_SIZE || top >= KIT_SCREEN_HEIGHT) {
            continue;
        }
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            const int code = map->tileGrid[row][column];
            if (code < 0 || code >= MAP_CHIP_CELLS) {
                continue;  // no such cell on the sheet
            }
            drawImage(graphics, sheet + code, TILE_SIZE * column, top);
        }
    }
    drawGroundExplosions(targets, graphics);
    drawDestroyAllBonus(map, play, graphics);
}

void drawGroundExplosions(GroundTargets* targets, const GraphicTable* graphics) {
    for (GroundTarget& target : targets->targets) {
        if (target.explosionActive == 0) {
            continue;
        }
        const int frame = target.explosionFrame;
        if (frame <= EXPLOSION_LAST_FRAME) {
            drawImage(graphics, GRAPHIC_EXPLOSION + explosionCell(frame), target.explosionX,
                      target.explosionY);
        } else {
            target.explosionActive = 0;
        }
        ++target.explosionFrame;
        ++target.explosionY;
    }
}

void drawDestroyAllBonus(StageMap* map, const PlayState* play, const GraphicTable* graphics) {
    if (map->destroyAllPopupTimer <= 0) {
        return;
    }
    --map->destroyAllPopupTimer;
    drawImage(graphics, GRAPHIC_DESTROY_ALL_LABEL, 221, 58);
    // 1,000,000 on the final stage, 0,100,000 everywhere else.
    const int bonus = play->stage == FINAL_STAGE ? FINAL_DESTROY_ALL_BONUS : DESTROY_ALL_BONUS;
    drawDigits(graphics, GRAPHIC_NUMBER_LARGE, bonus, 7, 221, 136, 26);
}

void updateGroundTargets(StageMap* map, PlayState* play, PlayerShots* shots,
                         GroundTargets* targets, PowerUpItems* items, const SoundTable* sounds) {
    // Free shot slots are parked with radius 0 and cannot hit anything, so
    // only the shots in flight are tried, and only against targets within
    // reach of the box that holds them all.
    int flying[MAX_PLAYER_SHOTS];
    int flyingCount = 0;
    double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
    int widestShot = 0;
    for (int i = 0; i < MAX_PLAYER_SHOTS; ++i) {
        const PlayerShot& shot = shots->shots[i];
        if (shot.active == 0) {
            continue;
        }
        if (flyingCount == 0) {
            left = right = shot.x;
            top = bottom = shot.y;
        } else {
            left = shot.x < left ? shot.x : left;
            right = shot.x > right ? shot.x : right;
            top = shot.y < top ? shot.y : top;
            bottom = shot.y > bottom ? shot.y : bottom;
        }
        widestShot = shot.radius > widestShot ? shot.radius : widestShot;
        flying[flyingCount++] = i;
    }

    const bool scrolling = play->bossFight == 0;
    for (int i = 0; i < MAX_GROUND_TARGETS; ++i) {
        GroundTarget& target = targets->targets[i];
        if (target.active == 0 || target.destroyed != 0) {
            continue;
        }
        if (scrolling) {
            ++target.y;  // in step with the map
        }
        if (flyingCount == 0) {
            continue;
        }
        // Beyond this distance on either axis the truncated difference
        // already reaches the sum of the radii.
        const double reach = widestShot + target.radius + 1;
        if (target.x < left - reach || target.x > right + reach || target.y < top - reach ||
            target.y > bottom + reach) {
            continue;
        }
        for (int k = 0; k < flyingCount; ++k) {
            PlayerShot& shot = shots->shots[flying[k]];
            if (shot.active == 0) {
                continue;  // taken by an earlier target this frame
            }
            // Read afresh: a hit may have just destroyed and parked the target.
            if (!circlesTouchBoxFirst(static_cast<float>(target.x), static_cast<float>(target.y),
                                      target.radius, shot.x, shot.y, shot.radius)) {
                continue;
            }
            clearPlayerShot(&shot);
            const int destroyedBefore = play->destroyedCount;
            damageGroundTarget(play, map, targets, items, sounds, i, target.code);
            if (play->destroyedCount != destroyedBefore) {
                checkDestroyAllBonus(play, map, sounds);
            }
        }
    }
}

void damageGroundTarget(PlayState* play, StageMap* map, GroundTargets* targets,
                        PowerUpItems* items, const SoundTable* sounds, int index, int code) {
    GroundTarget& target = targets->targets[index];
    --target.hp;
    TileClassId id = tileClassOf(code);
    switch (id) {
        case TILE_CLASS_BUILDING:
            damageBuilding(play, map, targets, sounds, index);
            return;
        case TILE_CLASS_PAIR_LEFT:
        case TILE_CLASS_PAIR_RIGHT:
            damagePair(play, map, targets, sounds, index, id);
            return;
        case TILE_CLASS_PANEL:
            // Its first hit turns it.
            playSound(sounds, SOUND_HIT);
            target.code = TILE_CLASSES[id].wreck;
            target.hp = TURNED_PANEL_HP;
            writeCell(map, target, target.code);
            return;
        case TILE_CLASS_BUILDING_CELL:
            // Its building's circle covers it, so only a block without its
            // top-left cell (no stage has one) lets a shot reach it: it then
            // falls as a light target.
            id = TILE_CLASS_LIGHT;
            break;
        default:
            break;
    }
    if (target.hp > 0) {
        playSound(sounds, SOUND_HIT);
        return;
    }
    payDestruction(play, sounds, target, id);
    if (id == TILE_CLASS_ITEM_CARRIER) {
        spawnPowerUpItem(items, targets, index);  // while the carrier still stands there
    }
    destroyGroundTarget(targets, index);
    writeCell(map, target, TILE_CLASSES[id].wreck);
    testExtraLife(play);
}

void checkDestroyAllBonus(PlayState* play, StageMap* map, const SoundTable* sounds) {
    if (play->stage < 1 || play->stage > STAGE_COUNT) {
        return;
    }
    if (play->destroyedCount != DESTROY_ALL_TOTALS[play->stage - 1]) {
        return;
    }
    playSound(sounds, SOUND_BONUS_PAID);
    map->destroyAllPopupTimer = DESTROY_ALL_POPUP_FRAMES;
    play->score += play->stage == FINAL_STAGE ? FINAL_DESTROY_ALL_BONUS : DESTROY_ALL_BONUS;
}

void destroyGroundTarget(GroundTargets* targets, int index) {
    destroyWithOffset(targets, index, TILE_CELL_POINT);
}
