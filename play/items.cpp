/*
 * Keeps a fixed pool of power-up items that fly diagonally at 3 pixels per frame. spawnPowerUpItem
 * takes the first free slot, places the item on a ground target and sends it up-left or up-right.
 * movePowerUpItems bounces it off the edges while its age is below ITEM_BOUNCE_FRAMES and frees
 * the slot once it is 32 pixels beyond them. agePowerUpItems counts the age up.
 */
#include "play/items.h"

#include "platform/kit.h"
#include "play/ground.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "common/resource_indices.h"
#include "common/records.h"

namespace {

// Headings in radians; movement subtracts the sine from y, so positive angles point up the screen.
constexpr float UP_RIGHT = 0.7853982f;     // pi/4
constexpr float UP_LEFT = 2.3561945f;      // 3pi/4
constexpr float DOWN_RIGHT = -0.7853982f;  // -pi/4
constexpr float DOWN_LEFT = -2.3561945f;   // -3pi/4

constexpr int DIAGONAL_UP_RIGHT = 1;
constexpr int DIAGONAL_UP_LEFT = 2;
constexpr int DIAGONAL_DOWN_RIGHT = 3;
constexpr int DIAGONAL_DOWN_LEFT = 4;

constexpr float ITEM_SPEED = 3.0f;
constexpr int ITEM_RADIUS = 16;

void setDiagonal(PowerUpItem* item, int diagonal) {
    item->diagonal = diagonal;
    switch (diagonal) {
        case DIAGONAL_UP_RIGHT: item->heading = UP_RIGHT; break;
        case DIAGONAL_UP_LEFT: item->heading = UP_LEFT; break;
        case DIAGONAL_DOWN_RIGHT: item->heading = DOWN_RIGHT; break;
        case DIAGONAL_DOWN_LEFT: item->heading = DOWN_LEFT; break;
        default: break;
    }
}

// Only the first edge test that holds is acted on, even when it turns
// nothing: an item in a corner is turned by one edge per frame.
void bounce(PowerUpItem* item) {
    const int diagonal = item->diagonal;
    // A heading already away from the edge is left alone, so an item still inside the threshold on
    // the next frame is not turned back.
    if (item->x <= 16.0f) {
        if (diagonal == DIAGONAL_UP_LEFT) setDiagonal(item, DIAGONAL_UP_RIGHT);
        if (diagonal == DIAGONAL_DOWN_LEFT) setDiagonal(item, DIAGONAL_DOWN_RIGHT);
    } else if (item->x >= 624.0f) {
        if (diagonal == DIAGONAL_UP_RIGHT) setDiagonal(item, DIAGONAL_UP_LEFT);
        if (diagonal == DIAGONAL_DOWN_RIGHT) setDiagonal(item, DIAGONAL_DOWN_LEFT);
    } else if (item->y <= 16.0f) {
        if (diagonal == DIAGONAL_UP_RIGHT) setDiagonal(item, DIAGONAL_DOWN_RIGHT);
        if (diagonal == DIAGONAL_UP_LEFT) setDiagonal(item, DIAGONAL_DOWN_LEFT);
    } else if (item->y >= 464.0f) {
        if (diagonal == DIAGONAL_DOWN_RIGHT) setDiagonal(item, DIAGONAL_UP_RIGHT);
        if (diagonal == DIAGONAL_DOWN_LEFT) setDiagonal(item, DIAGONAL_UP_LEFT);
    }
}

}  // namespace

void clearPowerUpItem(PowerUpItem* item) {
    *item = PowerUpItem{};
    item->x = -128.0f;
    item->y = -128.0f;
}

void clearPowerUpItems(PowerUpItems* items) {
    for (PowerUpItem& item : items->items) {
        clearPowerUpItem(&item);
    }
}

void spawnPowerUpItem(PowerUpItems* items, const GroundTargets* targets, int targetIndex) {
    for (PowerUpItem& item : items->items) {
        if (item.active != 0) {
            continue;
        }
        const GroundTarget& target = targets->targets[targetIndex];
        item.active = 1;
        item.x = static_cast<float>(target.x);
        item.y = static_cast<float>(target.y);
        item.radius = ITEM_RADIUS;
        item.age = 0;
        setDiagonal(&item, RandomUpTo(1) == 1 ? DIAGONAL_UP_RIGHT : DIAGONAL_UP_LEFT);
        return;
    }
}

void movePowerUpItems(PowerUpItems* items) {
    for (PowerUpItem& item : items->items) {
        if (item.active == 0) {
            continue;
        }
        // From age 1000 an item no longer bounces. It keeps its heading and is freed once past x
        // -32 or 672, or y -32 or 512.
        if (item.age < ITEM_BOUNCE_FRAMES) {
            bounce(&item);
        }
        // The bounce is tested before moving, so this step already uses the new heading.
        item.x = item.x + ITEM_SPEED * cosRounded(item.heading);
        item.y = item.y - ITEM_SPEED * sinRounded(item.heading);
        if (item.x < -32.0f || item.x > 672.0f || item.y < -32.0f || item.y > 512.0f) {
            clearPowerUpItem(&item);
        }
    }
}

void drawPowerUpItems(const PowerUpItems* items, const GraphicTable* graphics) {
    for (const PowerUpItem& item : items->items) {
        if (item.active != 0) {
            drawImage(graphics, GRAPHIC_ITEM, truncateToInt(item.x - 16.0f),
                      truncateToInt(item.y - 16.0f));
        }
    }
}

void agePowerUpItems(PowerUpItems* items) {
    for (PowerUpItem& item : items->items) {
        if (item.active != 0) {
            ++item.age;
        }
    }
}
