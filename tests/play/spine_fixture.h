// Shared set-up of the play-frame tests: a fresh GameContext on the headless
// kit, the ship alone on an empty field, and helpers to drive real frames.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"
#include "common/input.h"
#include "play/audio.h"
#include "play/play_math.h"
#include "play/shots.h"
#include "fixtures/files.h"
#include "support/kit_log.h"

namespace spine {

// A sound handle of table slot s when the fixture's sounds are fake.
constexpr int FAKE_SOUND_BASE = 100;

class SpineFixture : public ::testing::Test {
protected:
    std::unique_ptr<GameContext> game;

    PlayState& play() { return game->playState; }

    void SetUp() override {
        HeadlessReset();
        InitializeKit();
        game = std::make_unique<GameContext>();
        resetPlayRecords(game.get());
        game->sceneControl = SceneControl{SCENE_PLAY, 1, 0};
        game->buttonConfig = ButtonConfig{1, 3, 2};
        // Image handles equal their table index, so the log names the image;
        // sound handles are FAKE_SOUND_BASE + slot and never play.
        fixtures::fakeImageHandles(game.get(), 0);
        fixtures::fakeSoundHandles(game.get(), FAKE_SOUND_BASE);
        // No map load and no enemy waves: the ship flies alone.
        play().loadStageRequest = 0;
        for (EnemyGroup& group : game->enemyGroups.groups) {
            group.relaunchDelay = -1000000;
        }
        holdKeys({});
        HeadlessSetJoypad(0);
    }

    // The ship under control at (x, y), past its glide and invulnerability.
    void shipAt(float x, float y) {
        play().playerX = x;
        play().playerY = y;
        play().entryFrames = 0;
        play().invincibleFrames = 0;
    }

    // A player's shot flying up at (x, y) in the given slot.
    PlayerShot& shotAt(int slot, float x, float y) {
        PlayerShot& shot = game->playerShots.shots[slot];
        shot.active = 1;
        shot.direction = SHOT_UP;
        shot.radius = 4;
        shot.x = x;
        shot.y = y;
        return shot;
    }

    // An enemy bullet in flight at (x, y) in the given slot.
    EnemyBullet& bulletAt(int slot, float x, float y) {
        EnemyBullet& bullet = game->enemyBullets.bullets[slot];
        bullet.active = 1;
        bullet.x = x;
        bullet.y = y;
        bullet.radius = 8;
        return bullet;
    }

    // Every star slot holds a star that stands still off the screen, so no
    // new star draws random numbers and queued numbers reach the step meant.
    void stillStars() {
        for (Star& star : game->stageMap.stars) {
            star = Star{1, -128, -128, 0, 0};
        }
    }

    // A member of an armed group flying at (x, y), hovering at this age.
    EnemyGroupMember& memberAt(int group, int index, float x, float y) {
        game->enemyGroups.groups[group].armed = 1;
        EnemyGroupMember& member = game->enemyGroups.groups[group].members[index];
        member.launched = 1;
        member.gone = 0;
        member.kind = 4;
        member.age = 50;
        member.radius = 16;
        member.score = 100;
        member.x = x;
        member.y = y;
        return member;
    }

    // Keys held from the next frame on (and nothing else).
    void holdKeys(std::initializer_list<int> keys) {
        HeadlessReleaseAllKeys();
        for (int key : keys) {
            HeadlessSetKey(key, true);
        }
        readKeys();
    }

    void readKeys() {
        ReadKeyboardState(game->keyStateBuffer);
        updateKeyHoldFrames(game->keyStateBuffer);
    }

    // One frame as the main loop runs it: clear, keys, the play frame.
    void frame() {
        ClearDrawTarget();
        readKeys();
        runPlayFrame(game.get());
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // The log of one frame.
    std::vector<KitCall> loggedFrame() {
        HeadlessEnableLog(true);
        HeadlessClearLog();
        frame();
        std::vector<KitCall> calls = HeadlessCallLog();
        HeadlessEnableLog(false);
        return calls;
    }

    // Real sounds: slot s gets handle s, each a one-second tone that plays
    // until stopped or until presented frames let it run out.
    void loadRealSounds() {
        const std::string path = sounds.file("tone.wav");
        ASSERT_TRUE(fixtures::writeToneWav(path, 8000, 8000, 40, 3000));
        for (int s = 0; s < SOUND_TABLE_SIZE; ++s) {
            game->soundTable.handles[s] = LoadSoundFile(path.c_str(), 3, -1);
            ASSERT_EQ(game->soundTable.handles[s], s);
        }
    }

private:
    // Where the tone file lives; it goes with the fixture.
    fixtures::TempFolder sounds{"korvath-spine"};
};

using fixtures::callsOf;

// A table row's description as a test name: "rush: last stop" runs as
// RushLastStop.
inline std::string testNameOf(const std::string& text) {
    std::string name;
    bool wordStart = true;
    for (char c : text) {
        const bool letterOrDigit = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (letterOrDigit) {
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        wordStart = !letterOrDigit;
    }
    return name;
}

// Names each row of a table test after its `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return testNameOf(info.param.name);
    }
};

// DrawImageAt calls of one image handle, as (x, y) pairs.
inline std::vector<std::pair<int, int>> imagesAt(const std::vector<KitCall>& log, int handle) {
    std::vector<std::pair<int, int>> out;
    for (const KitCall& call : log) {
        if (call.op == KitOp::DrawImageAt && call.c == handle) {
            out.emplace_back(call.a, call.b);
        }
    }
    return out;
}

inline int countStarts(const std::vector<KitCall>& log, int handle) {
    int count = 0;
    for (const KitCall& call : log) {
        if (call.op == KitOp::StartSound && call.a == handle) {
            ++count;
        }
    }
    return count;
}

}  // namespace spine
