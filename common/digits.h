// Numbers on screen: drawn digit by digit from the digit cells, most
// significant first, with leading zeros and a fixed count of places.
#pragma once

#include "common/records.h"

// Splits `value` into `digitCount` decimal digits, least significant first,
// by repeated division by 10; a longer value keeps its lowest digits.
// A negative value gives the digits of its magnitude.
void splitDigits(int value, int digitCount, int* digits);

// Draws `value` as `digitCount` digits of the digit cells from `firstCell`,
// most significant first with leading zeros, `step` pixels apart, transparent.
void drawDigits(const GraphicTable* graphics, int firstCell, int value, int digitCount, int x,
                int y, int step);
// The same for digits already split, least significant first.
void drawSplitDigits(const GraphicTable* graphics, int firstCell, const int* digits,
                     int digitCount, int x, int y, int step);
