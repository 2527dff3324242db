// Frame counters that only their users set back stop at the top instead of
// wrapping into negative values in a very long session.
#pragma once

inline void raiseSaturating(int* counter) {
    if (*counter < 2147483647) {
        ++*counter;
    }
}
