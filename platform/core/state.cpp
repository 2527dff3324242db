// Key and joypad state, the random source, data paths and the call log.
#include <cstring>
#include <deque>
#include <random>
#include <vector>

#include "platform/core/core.h"

namespace {

// Holds the shared input, random and logging state that the other core calls read and reset.
// RandomUpTo returns queued values first and falls back to the generator once the queue is empty.
// Every call is recorded through coreLogCall while logging is enabled. coreReset puts all of this
// back to its start-up state.
unsigned char keys[KIT_KEY_COUNT];
int joypadMask = 0;
std::mt19937 generator;  // default seed 5489
std::deque<int> queuedRandom;
bool logEnabled = false;
std::vector<KitCall> callLog;

}  // namespace

unsigned char* coreKeys() { return keys; }
int& coreJoypadMask() { return joypadMask; }

// Reseeding also drops any queued values, so later draws come only from the new seed.
void coreSeedRandom(uint32_t seed) {
    generator.seed(seed);
    queuedRandom.clear();
}

void coreQueueRandom(int value) { queuedRandom.push_back(value); }

int RandomUpTo(int n) {
    int result;
    if (!queuedRandom.empty()) {
        result = queuedRandom.front();
        queuedRandom.pop_front();
    } else {
        // Every call draws one number, so a sequence does not depend on n.
        uint64_t drawn = generator();
        // This scales a 32-bit draw to the range 0..n inclusive; for example n=5 and drawn=2^31
        // gives (6·2^31)>>32 = 3.
        result = n <= 0 ? 0 : static_cast<int>((drawn * (static_cast<uint64_t>(n) + 1)) >> 32);
    }
    coreLogCall(KitOp::RandomUpTo, result, n);
    return result;
}

std::string ResolveDataPath(const char* path) {
    if (path == nullptr) return std::string();
    std::string given(path);
    // Only "Data" and paths starting with "Data/" get the base folder in front; for example, base
    // "/app" and "Data/a.png" give "/app/Data/a.png".
    if (given.rfind("Data/", 0) != 0 && given != "Data") return given;
    std::string base = platformBaseFolder();
    if (base.empty()) return given;
    if (base.back() != '/') base += '/';
    return base + given;
}

void coreEnableLog(bool enabled) { logEnabled = enabled; }
const std::vector<KitCall>& coreCallLog() { return callLog; }
void coreClearLog() { callLog.clear(); }

void coreLogCall(KitOp op, int result, int a, int b, int c, int d, int e, int f, const char* text) {
    if (!logEnabled) return;
    // A null text is stored as an empty string.
    KitCall call{op, a, b, c, d, e, f, result, text != nullptr ? std::string(text) : std::string()};
    callLog.push_back(std::move(call));
}

void coreReset() {
    ReleaseAllImages(0);
    coreReleaseAllSounds();
    std::memset(coreFrame(), 0, sizeof(uint32_t) * KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT);
    std::memset(keys, 0, sizeof keys);
    joypadMask = 0;
    // Seeding with default_seed restores the same sequence that an unseeded generator produces at
    // start-up.
    generator.seed(std::mt19937::default_seed);
    queuedRandom.clear();
    logEnabled = false;
    callLog.clear();
}
