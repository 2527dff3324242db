/*
 * Splits an integer into decimal digits, lowest first, then draws them left to right, highest
 * first, each as the image cell at firstCell plus the digit. drawDigits caps the count at ten
 * before splitting.
 */
#include "common/digits.h"

#include "platform/kit.h"

namespace {

constexpr int MAX_DIGITS = 10;

}  // namespace

// For 1205 with 3 digits the result is {5, 0, 2}, and the 1 is dropped. For -42 the remainders -2
// and -4 give 2 and 4.
void splitDigits(int value, int digitCount, int* digits) {
    int rest = value;
    for (int k = 0; k < digitCount; ++k) {
        const int digit = rest % 10;
        digits[k] = digit < 0 ? -digit : digit;
        rest /= 10;
    }
}

void drawDigits(const GraphicTable* graphics, int firstCell, int value, int digitCount, int x,
                int y, int step) {
    int digits[MAX_DIGITS];
    if (digitCount > MAX_DIGITS) {
        digitCount = MAX_DIGITS;
    }
    splitDigits(value, digitCount, digits);
    drawSplitDigits(graphics, firstCell, digits, digitCount, x, y, step);
}

void drawSplitDigits(const GraphicTable* graphics, int firstCell, const int* digits,
                     int digitCount, int x, int y, int step) {
    for (int place = 0; place < digitCount; ++place) {
        // Digits are stored lowest first, so reading them from the end draws the highest digit
        // leftmost.
        const int digit = digits[digitCount - 1 - place];
        DrawImageAt(x + step * place, y, graphics->handles[firstCell + digit], 1);
    }
}
