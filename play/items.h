// Power-up items released by destroyed item carriers.
#pragma once

constexpr int MAX_POWER_UP_ITEMS = 128;
// Items bounce off the screen's edges until this age, then fly off.
constexpr int ITEM_BOUNCE_FRAMES = 1000;

struct PowerUpItem {
    float x;
    float y;
    float heading;
    int diagonal;  // 1 up-right, 2 up-left, 3 down-right, 4 down-left; 0 free
    int radius;
    int active;
    int age;
};

struct PowerUpItems {
    PowerUpItem items[MAX_POWER_UP_ITEMS];
};

// Frees one item slot: inactive at (-128, -128), radius 0.
void clearPowerUpItem(PowerUpItem* item);
void clearPowerUpItems(PowerUpItems* items);

struct GraphicTable;
struct GroundTargets;

// A new item where ground target `targetIndex` stands, heading up-left or
// up-right at random; nothing when the pool is full.
void spawnPowerUpItem(PowerUpItems* items, const GroundTargets* targets, int targetIndex);

void movePowerUpItems(PowerUpItems* items);
void drawPowerUpItems(const PowerUpItems* items, const GraphicTable* graphics);
void agePowerUpItems(PowerUpItems* items);
