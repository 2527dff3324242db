// The headless kit's call log sorted for the tests, and made-up handles that
// make every logged draw and sound name its table slot.
#pragma once

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"

#include <vector>

namespace fixtures {

// Calls of one kind from a log, in order.
inline std::vector<KitCall> callsOf(const std::vector<KitCall>& log, KitOp op) {
    std::vector<KitCall> found;
    for (const KitCall& call : log) {
        if (call.op == op) {
            found.push_back(call);
        }
    }
    return found;
}

// Graphic index i gets handle base + i; nothing of the kit is loaded.
inline void fakeImageHandles(GameContext* game, int base) {
    for (int i = 0; i < GRAPHIC_TABLE_SIZE; ++i) {
        game->graphicTable.handles[i] = base + i;
    }
}

// Sound slot s gets handle base + s; such sounds never play.
inline void fakeSoundHandles(GameContext* game, int base) {
    for (int s = 0; s < SOUND_TABLE_SIZE; ++s) {
        game->soundTable.handles[s] = base + s;
    }
}

}  // namespace fixtures
