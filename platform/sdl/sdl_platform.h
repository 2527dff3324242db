// Pieces of the SDL2 platform shared between its sources.
#pragma once

#include <algorithm>
#include <cstdint>

constexpr int ICON_SIZE = 32;
constexpr int GAME_ICON_RESOURCE = 101;

// The game's icon, ARGB8888, row by row.
void fillShipIcon(uint32_t pixels[ICON_SIZE * ICON_SIZE]);
