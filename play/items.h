// Power-up items released by destroyed item carriers.
#pragma once

constexpr int MAX_POWER_UP_ITEMS = 128;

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

void clearPowerUpItems(PowerUpItems* items);

struct GraphicTable;

void movePowerUpItems(PowerUpItems* items);
void drawPowerUpItems(const PowerUpItems* items, const GraphicTable* graphics);
void agePowerUpItems(PowerUpItems* items);
