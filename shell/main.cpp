#include "platform/kit.h"
#include "shell/game_context.h"

#include <cstdio>

int main() {
    const int result = gameMain();
    // The game reports nothing itself; a kit that never started is the one
    // failure worth a line, so that a launcher sees why no window came.
    const char* startupError = KitStartupError();
    if (startupError != nullptr) {
        std::fprintf(stderr, "korvath: %s\n", startupError);
        return 1;
    }
    return result;
}
