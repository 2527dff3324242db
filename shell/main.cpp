#include "shell/game_context.h"

int main() {
    return gameMain();
}
