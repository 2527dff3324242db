// Stage music and jingles, the stage-clear pause, and the advance to the
// next boss, stage, ending or end of a practice.
#include "spine_fixture.h"
#include "support/ogg_file.h"

#include <cstring>
#include <string>

#include "play/clock.h"

namespace spine {
namespace {

class StageAudio : public SpineFixture {
protected:
    void SetUp() override {
        SpineFixture::SetUp();
        loadRealSounds();
        shipAt(320, 408);
    }
    fixtures::TempFolder emptyTrack{"korvath-audio"};
    // Stage 3's boss just beaten: the stage-clear pause begins this frame.
    void beatStageThreeBoss() {
        play().stage = 3;
        play().stageFrame = STAGE_SCROLL_FRAMES;
        play().bossDefeated = 1;
        play().stageCleared = 1;
    }
    // Music slots (11 to 19) that calls of `op` in a log name, in order.
    static std::vector<int> musicSlots(const std::vector<KitCall>& log, KitOp op) {
        std::vector<int> slots;
        for (const KitCall& call : callsOf(log, op)) {
            if (call.a >= 11 && call.a <= 19) {
                slots.push_back(call.a);
            }
        }
        return slots;
    }
    static std::vector<int> musicStarts(const std::vector<KitCall>& log) { return musicSlots(log, KitOp::StartSound); }
    static std::vector<int> musicStops(const std::vector<KitCall>& log) { return musicSlots(log, KitOp::StopSound); }
};

struct MusicCase {
    const char* name;
    int gameEnd, stageCleared, bossFight, stage, burst, level;
    int wantTrack;
};

const MusicCase MUSIC_CASES[] = {
    {"game over before all", 1, 1, 1, 16, 1, 3, 17},
    {"stage clear", 0, 1, 1, 16, 1, 3, 16},
    {"boss fight", 0, 0, 1, 3, 1, 3, 15},
    {"last boss", 0, 0, 1, 16, 1, 0, 19},
    {"last stage, burst or not", 0, 0, 0, 16, 1, 2, 18},
    {"burst", 0, 0, 0, 5, 1, 0, 14},
    {"level 0", 0, 0, 0, 5, 0, 0, 11},
    {"level 1", 0, 0, 0, 5, 0, 1, 12},
    {"level 2", 0, 0, 0, 5, 0, 2, 12},
    {"level 3", 0, 0, 0, 5, 0, 3, 13},
};

void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class StageMusic : public StageAudio, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(StageMusic, MusicFollowsTheSituation) {
    const MusicCase& c = GetParam();
    play().gameEnd = c.gameEnd;
    play().stageCleared = c.stageCleared;
    play().bossFight = c.bossFight;
    play().stage = c.stage;
    play().burstActive = c.burst;
    play().burstGauge = c.burst ? 100 : 0;
    play().weaponLevel = c.level;
    auto log = loggedFrame();
    EXPECT_EQ(musicStarts(log), std::vector<int>{c.wantTrack});
    std::vector<int> others;
    for (int slot = 11; slot <= 19; ++slot) {
        if (slot != c.wantTrack) others.push_back(slot);
    }
    EXPECT_EQ(musicStops(log), others);
    EXPECT_EQ(HeadlessVoicesPlaying(c.wantTrack), 1);
    // While it plays, nothing is stopped or started again.
    play().bossFight = c.bossFight;
    log = loggedFrame();
    EXPECT_TRUE(musicStarts(log).empty());
    EXPECT_TRUE(musicStops(log).empty());
}

INSTANTIATE_TEST_SUITE_P(Situations, StageMusic, ::testing::ValuesIn(MUSIC_CASES), RowName{});

TEST_F(StageAudio, TrackLoopsAndSwitchesAtOnce) {
    frame();
    ASSERT_EQ(HeadlessVoicesPlaying(11), 1);
    // The level-0 track ends: started again in the next frame.
    StopSound(11);
    auto log = loggedFrame();
    EXPECT_EQ(musicStarts(log), std::vector<int>{11});
    // Level 0 to 1 cuts it for slot 12; 1 to 2 changes nothing.
    play().weaponLevel = 1;
    log = loggedFrame();
    EXPECT_EQ(musicStarts(log), std::vector<int>{12});
    EXPECT_EQ(HeadlessVoicesPlaying(11), 0);
    play().weaponLevel = 2;
    log = loggedFrame();
    EXPECT_TRUE(musicStarts(log).empty());
    EXPECT_TRUE(musicStops(log).empty());
}

TEST_F(StageAudio, ExtraLifeJingleOncePerFrame) {
    play().extendNotice = 1;
    auto log = loggedFrame();
    EXPECT_EQ(countStarts(log, 7), 1);
    EXPECT_EQ(play().extendNotice, 0);
    log = loggedFrame();
    EXPECT_EQ(countStarts(log, 7), 0);
}

TEST_F(StageAudio, BurstReadyJingleWaitsForSilence) {
    StartSound(8, SOUND_PLAY_BACKGROUND, 1);  // still sounding from an earlier fill
    play().burstGauge = 100;
    auto log = loggedFrame();
    ASSERT_EQ(play().burstReadyAnim, 1);
    EXPECT_EQ(countStarts(log, 8), 0);
    EXPECT_EQ(play().burstJinglePlayed, 0);
    StopSound(8);
    log = loggedFrame();
    EXPECT_EQ(countStarts(log, 8), 1);
    EXPECT_EQ(play().burstJinglePlayed, 1);
    StopSound(8);
    log = loggedFrame();
    EXPECT_EQ(countStarts(log, 8), 0);
}

TEST_F(StageAudio, StageClearPauseCountsFramesOfItsMusic) {
    beatStageThreeBoss();
    auto log = loggedFrame();  // frame n: the music starts, not counted
    EXPECT_EQ(musicStarts(log), std::vector<int>{16});
    EXPECT_EQ(play().clearWaitFrames, 0);
    frames(100);
    EXPECT_EQ(play().clearWaitFrames, 100);
    // The track ends early: it is started again, and that frame counts too.
    StopSound(16);
    log = loggedFrame();
    EXPECT_EQ(musicStarts(log), std::vector<int>{16});
    EXPECT_EQ(play().clearWaitFrames, 101);
    frames(169);
    EXPECT_EQ(play().clearWaitFrames, 270);
    EXPECT_EQ(play().stage, 3);
    frame();
    EXPECT_EQ(play().stage, 4);
    EXPECT_EQ(play().stageCleared, 0);
    EXPECT_EQ(play().clearWaitFrames, 0);
    EXPECT_EQ(play().loadStageRequest, 1);
}

// Frames presented as the main loop presents them, so the track plays out
// and is started again as often as it ends. Whatever its length, the music
// starts in frame n and the stage advances in frame n + 271, as with the
// game's own track of 5.3 seconds.
class ClearTrackLength : public StageAudio, public ::testing::WithParamInterface<int> {};

TEST_P(ClearTrackLength, AStageClearTrackOfAnyLengthEndsTheStageOnTime) {
    const int length = GetParam();
    const std::string track = emptyTrack.file("clear.wav");
    ASSERT_TRUE(fixtures::writeConstantWav(track, length, 1000));
    game->soundTable.handles[16] = LoadSoundFile(track.c_str(), 3, -1);
    ASSERT_GE(game->soundTable.handles[16], 0);
    beatStageThreeBoss();
    int advancedIn = 0;  // frame n is frame 0
    for (int n = 0; n <= 400 && advancedIn == 0; ++n) {
        frame();
        PresentFrame();
        if (play().stage == 4) advancedIn = n;
    }
    EXPECT_EQ(advancedIn, 271);
}

INSTANTIATE_TEST_SUITE_P(Samples, ClearTrackLength, ::testing::Values(100, 735, 1000, 90 * 735, 233730),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Samples";
                         });

TEST_F(StageAudio, StageClearPauseEndsWithoutItsTrack) {
    // A stage-clear track that could not be loaded still lets the stage end.
    game->soundTable.handles[16] = -1;
    beatStageThreeBoss();
    frames(270);
    EXPECT_EQ(play().stage, 3);
    EXPECT_EQ(play().clearWaitFrames, 270);
    frame();
    EXPECT_EQ(play().stage, 4);
}

TEST_F(StageAudio, StageClearPauseEndsWithASilentTrack) {
    // A stage-clear track that loads but holds no sound is over as soon as
    // it starts, every frame: its frames count as played, on the same
    // timing as a track that could not be loaded.
    const std::string silent = emptyTrack.file("silent.ogg");
    ASSERT_TRUE(fixtures::writeOggHeadersOnly(silent));
    game->soundTable.handles[16] = LoadSoundFile(silent.c_str(), 3, -1);
    ASSERT_GE(game->soundTable.handles[16], 0);
    beatStageThreeBoss();
    auto log = loggedFrame();
    const auto starts = callsOf(log, KitOp::StartSound);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].a, game->soundTable.handles[16]);
    frames(269);
    EXPECT_EQ(play().stage, 3);
    EXPECT_EQ(play().clearWaitFrames, 270);
    frame();
    EXPECT_EQ(play().stage, 4);
}

TEST_F(StageAudio, GameOverDuringThePauseStopsTheCount) {
    beatStageThreeBoss();
    frames(50);
    play().gameEnd = 1;
    auto log = loggedFrame();
    EXPECT_EQ(musicStarts(log), std::vector<int>{17});
    frames(300);
    EXPECT_EQ(play().clearWaitFrames, 49);
    EXPECT_EQ(play().stage, 3);
}

class AdvanceStage : public SpineFixture {};

struct AdvanceCase {
    const char* name;
    int stage, rushIndex, stageSelectMode;
    int wantStage, wantRushIndex, wantScene, wantGameEnd, wantLoad, wantFrameDelta,
        wantFrameZero, wantBossFight;
};

const AdvanceCase ADVANCE_CASES[] = {
    {"rush, next boss", 15, 3, 0, 15, 4, SCENE_PLAY, 0, 0, 1, 0, 1},
    {"rush practice, next boss", 15, 9, 1, 15, 10, SCENE_PLAY, 0, 0, 1, 0, 1},
    {"rush after the tenth", 15, 10, 0, 16, 10, SCENE_PLAY, 0, 1, 0, 1, 1},
    {"practice ends", 7, 1, 1, 7, 1, SCENE_PLAY, 1, 0, 0, 0, 0},
    {"rush practice ends", 15, 10, 1, 15, 10, SCENE_PLAY, 1, 0, 0, 0, 0},
    {"last stage in practice", 16, 1, 1, 16, 1, SCENE_PLAY, 1, 0, 0, 0, 0},
    {"last stage", 16, 1, 0, 16, 1, SCENE_ENDING, 0, 0, 0, 0, 1},
    {"ordinary stage", 4, 1, 0, 5, 1, SCENE_PLAY, 0, 1, 0, 1, 1},
};

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

class AdvanceStageFrom : public AdvanceStage, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(AdvanceStageFrom, GoesToTheNextBossStageEndingOrGameEnd) {
    const AdvanceCase& c = GetParam();
    game->sceneControl.stageSelectMode = c.stageSelectMode;
    PlayState& p = play();
    p.stage = c.stage;
    p.bossRushIndex = c.rushIndex;
    p.stageFrame = c.stage == 15 ? BOSS_RUSH_INTERVAL * c.rushIndex : STAGE_SCROLL_FRAMES;
    p.stageCleared = 1;
    p.clearWaitFrames = 271;
    p.clearMusicStarted = 1;
    p.bossFight = 1;
    p.bossDefeated = 1;
    p.destroyedCount = 77;
    p.itemBonusStep = 6;
    p.itemPopupTimer[4] = 20;
    p.itemPopupStep[4] = 5;
    p.panelBonusValue = 8000;
    p.panelPopupTimer = 30;
    p.panelPopupThousands = 4;
    p.bossTimeBonus = 12;
    game->bossState.present = 1;
    game->bossState.defeated = 1;
    game->bossState.parts[0].active = 1;
    const PlayState before = p;
    const int frameBefore = p.stageFrame;

    advanceStage(&p, &game->sceneControl, &game->bossState);

    EXPECT_EQ(p.stage, c.wantStage);
    EXPECT_EQ(p.bossRushIndex, c.wantRushIndex);
    EXPECT_EQ(game->sceneControl.scene, c.wantScene);
    EXPECT_EQ(p.gameEnd, c.wantGameEnd);
    EXPECT_EQ(p.loadStageRequest, c.wantLoad);
    EXPECT_EQ(p.bossFight, c.wantBossFight);
    if (c.wantFrameZero) {
        EXPECT_EQ(p.stageFrame, 0);
    } else {
        EXPECT_EQ(p.stageFrame, frameBefore + c.wantFrameDelta);
    }
    const bool ending = c.wantScene == SCENE_ENDING;
    EXPECT_EQ(p.stageCleared, ending ? 1 : 0);
    EXPECT_EQ(p.clearWaitFrames, ending ? 271 : 0);
    EXPECT_EQ(p.clearMusicStarted, ending ? 1 : 0);
    EXPECT_EQ(p.bossDefeated, ending ? 1 : 0);
    // The boss is reset for a next boss or stage, and only then.
    const bool bossReset = c.wantLoad == 1 || c.wantRushIndex != c.rushIndex;
    EXPECT_EQ(game->bossState.present, bossReset ? 0 : 1);
    EXPECT_EQ(game->bossState.parts[0].active, bossReset ? 0 : 1);
    // A new stage starts its popups and panel bonus again; nothing else
    // begins again, and the time bonus carries over.
    const bool newStage = c.wantLoad == 1;
    EXPECT_EQ(p.destroyedCount, newStage ? 0 : 77);
    EXPECT_EQ(p.itemBonusStep, newStage ? 1 : 6);
    EXPECT_EQ(p.itemPopupTimer[4], newStage ? 0 : 20);
    EXPECT_EQ(p.itemPopupStep[4], newStage ? 0 : 5);
    EXPECT_EQ(p.panelBonusValue, newStage ? 1000 : 8000);
    EXPECT_EQ(p.panelPopupTimer, newStage ? 0 : 30);
    EXPECT_EQ(p.panelPopupThousands, newStage ? 0 : 4);
    EXPECT_EQ(p.bossTimeBonus, 12);
    EXPECT_EQ(p.score, before.score);
    EXPECT_EQ(p.lives, before.lives);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvanceStageFrom, ::testing::ValuesIn(ADVANCE_CASES), RowName{});

TEST_F(AdvanceStage, NextStageCarriesThePlayFieldOver) {
    shipAt(250, 300);
    PlayState& p = play();
    p.stage = 6;
    p.stageFrame = STAGE_SCROLL_FRAMES;
    p.bossDefeated = 1;
    p.stageCleared = 1;
    p.clearWaitFrames = 270;
    p.score = 3456789;
    p.lives = 4;
    p.nextExtend = 4;
    p.weaponLevel = 2;
    p.barrier = 1;
    p.burstActive = 1;
    p.burstGauge = 40;
    p.bossTimeBonus = 33;
    game->soundTable.handles[16] = -1;  // counts without real music
    game->playerShots.shots[2] = PlayerShot{100, 300, 1, 1, 4, 0, 0, 0};
    game->enemyBullets.bullets[1] = EnemyBullet{600, 50, 3.0f, 1, 8, 0, 0, 0};
    game->stageMap.destroyAllPopupTimer = 90;
    frame();
    ASSERT_EQ(p.stage, 7);
    EXPECT_EQ(p.stageFrame, 1);  // began again, then ran this frame's clock
    EXPECT_EQ(p.bossFight, 0);
    EXPECT_EQ(p.score, 3456789);
    EXPECT_EQ(p.lives, 4);
    EXPECT_EQ(p.nextExtend, 4);
    EXPECT_EQ(p.weaponLevel, 2);
    EXPECT_EQ(p.barrier, 1);
    EXPECT_EQ(p.burstActive, 1);
    EXPECT_EQ(p.playerX, 250.0f);
    EXPECT_EQ(p.playerY, 300.0f);
    EXPECT_EQ(p.loadStageRequest, 1);
    EXPECT_EQ(game->playerShots.shots[2].active, 1);
    EXPECT_EQ(game->enemyBullets.bullets[1].active, 1);
    EXPECT_GT(game->stageMap.destroyAllPopupTimer, 80);
}

}  // namespace
}  // namespace spine
