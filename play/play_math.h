// Arithmetic that every moving and colliding thing of the play field shares:
// 32-bit float angles through the C library's double sin and cos, conversion
// to integers by truncation toward zero, and the circle contact test.
#pragma once

#include <cmath>

#include "common/counters.h"

// sin and cos of a 32-bit angle, worked out in double and rounded to 32 bits.
inline float sinRounded(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

inline float cosRounded(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}

// The heading from (x, y) toward (targetX, targetY), measured with y pointing
// up (0 right, pi/2 up): the differences are 32-bit floats, the angle comes
// from the C library's double atan2 and is kept as a 32-bit float.
inline float aimHeading(float x, float y, float targetX, float targetY) {
    const float dy = -(targetY - y);
    const float dx = targetX - x;
    return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
}

// Truncation toward zero. Values beyond the int range (never met on the play
// field) are held at its ends instead of being undefined.
inline int truncateToInt(float value) {
    if (!(value > -2147483648.0f)) {
        return value != value ? 0 : -2147483647 - 1;
    }
    if (value >= 2147483648.0f) {
        return 2147483647;
    }
    return static_cast<int>(value);
}

// Two circles touch when the truncated differences of their centres give a
// squared distance strictly below the squared sum of the radii, so two parked
// records of radius 0 at one point never touch.
inline bool circlesTouch(float x1, float y1, int r1, float x2, float y2, int r2) {
    const long long dx = truncateToInt(x1 - x2);
    const long long dy = truncateToInt(y1 - y2);
    const long long reach = static_cast<long long>(r1) + r2;
    return dx * dx + dy * dy < reach * reach;
}

// circlesTouch with a cheap look first, for the loops that try every shot:
// centres at least the sum of the radii apart along x or along y truncate to
// at least that sum on that axis, so the circles cannot touch whatever the
// other axis holds. The answer is always circlesTouch's.
inline bool circlesTouchBoxFirst(float x1, float y1, int r1, float x2, float y2, int r2) {
    const float reach = static_cast<float>(r1 + r2);
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    if (dx >= reach || dx <= -reach || dy >= reach || dy <= -reach) {
        return false;
    }
    return circlesTouch(x1, y1, r1, x2, y2, r2);
}
