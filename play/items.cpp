#include "play/items.h"

void clearPowerUpItems(PowerUpItems* items) {
    for (PowerUpItem& item : items->items) {
        item = PowerUpItem{};
        item.x = -128.0f;
        item.y = -128.0f;
    }
}

void movePowerUpItems(PowerUpItems*) {}
void drawPowerUpItems(const PowerUpItems*, const GraphicTable*) {}
void agePowerUpItems(PowerUpItems*) {}
