// Test support for the shell: a private Data folder, a fresh kit and game per
// test, scripted input, and the call log sorted into draws, waits and sounds.
#pragma once

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"
#include "common/input.h"
#include "fixtures/files.h"
#include "support/kit_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

namespace fs = std::filesystem;

// Handles the tests put into the tables, so every draw and sound names its index.
constexpr int FAKE_IMAGE_BASE = 100000;
constexpr int FAKE_SOUND_BASE = 200000;

// The values as the data files hold them: four bytes each, low byte first.
inline std::vector<uint8_t> littleEndian(const std::vector<int>& values) {
    std::vector<uint8_t> bytes;
    for (int value : values) {
        fixtures::put32(bytes, static_cast<uint32_t>(value));
    }
    return bytes;
}

using fixtures::readBytes;
using fixtures::writeBytes;

struct Draw {
    int x, y, index, transparent;
    bool operator==(const Draw&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Draw& d) {
    return out << "{" << d.x << ", " << d.y << ", #" << d.index << ", t" << d.transparent << "}";
}

struct SoundCall {
    KitOp op;
    int slot;
    bool operator==(const SoundCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SoundCall& s) {
    const char* name = s.op == KitOp::StartSound ? "start" : s.op == KitOp::StopSound ? "stop" : "playing?";
    return out << name << " " << s.slot;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessReset();
        HeadlessSetBaseFolder(folder.string());
        std::fill(std::begin(keyHoldFrames), std::end(keyHoldFrames), 0);
        game = std::make_unique<GameContext>();
    }

    // The folder itself goes with the fixture.
    void TearDown() override { HeadlessReset(); }

    fs::path dataPath(const std::string& relative) const { return folder / "Data" / relative; }
    fs::path configFile() const { return dataPath("Dat/Config.dat"); }
    fs::path saveFile() const { return dataPath("Dat/Save.dat"); }

    // Start-up, then fake handles in both tables and the log on and empty.
    void start(bool fakeSounds = true) {
        ASSERT_EQ(gameStartup(game.get()), 0);
        useFakeHandles(fakeSounds);
        HeadlessEnableLog(true);
        HeadlessClearLog();
    }

    void useFakeHandles(bool fakeSounds) {
        fixtures::fakeImageHandles(game.get(), FAKE_IMAGE_BASE);
        if (fakeSounds) {
            fixtures::fakeSoundHandles(game.get(), FAKE_SOUND_BASE);
        }
    }

    // One frame of the main loop, with only its calls in the log.
    int frame() {
        HeadlessClearLog();
        return gameRunFrame(game.get());
    }

    // Holds the key for one frame: one menu action.
    int tap(int key) {
        hold(key);
        const int result = frame();
        release(key);
        return result;
    }

    static void hold(int key) { HeadlessSetKey(key, true); }
    static void release(int key) { HeadlessSetKey(key, false); }

    static std::vector<KitCall> calls(KitOp op) { return fixtures::callsOf(HeadlessCallLog(), op); }

    static int count(KitOp op) { return static_cast<int>(calls(op).size()); }

    // Menu waits of the frame, each of which must be 300 ms.
    static int menuWaits() {
        int waits = 0;
        for (const KitCall& call : calls(KitOp::WaitMilliseconds)) {
            EXPECT_EQ(call.a, 300);
            ++waits;
        }
        return waits;
    }

    static std::vector<Draw> draws() {
        std::vector<Draw> found;
        for (const KitCall& call : calls(KitOp::DrawImageAt)) {
            found.push_back({call.a, call.b, call.c - FAKE_IMAGE_BASE, call.d});
        }
        return found;
    }

    static std::vector<SoundCall> soundCalls() {
        std::vector<SoundCall> found;
        for (const KitCall& call : HeadlessCallLog()) {
            if (call.op == KitOp::StartSound || call.op == KitOp::StopSound ||
                call.op == KitOp::IsSoundPlaying) {
                found.push_back({call.op, call.a - FAKE_SOUND_BASE});
            }
        }
        return found;
    }

    // The kit operations of the frame in order, for checking what comes first.
    static std::vector<KitOp> ops() {
        std::vector<KitOp> found;
        for (const KitCall& call : HeadlessCallLog()) {
            found.push_back(call.op);
        }
        return found;
    }

    // Position of the first call of `op` in the log, or -1.
    static int firstIndexOf(KitOp op) {
        const auto& log = HeadlessCallLog();
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].op == op) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A private base folder for each test, removed after it.
    fixtures::TempFolder temp{"korvath-shell"};
    const fs::path folder = temp.path;
    std::unique_ptr<GameContext> game;
};

}  // namespace shelltest
