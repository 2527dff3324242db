// A whole short game through the real main loop: from the menus into play,
// the glide, three lost ships, the game-over countdown and the return to the
// title with the score in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless.h"
#include "platform/kit.h"
#include "shell/game_context.h"
#include "common/input.h"
#include "fixtures/files.h"

namespace spine {
namespace {

namespace fs = std::filesystem;

class GameFlow : public ::testing::Test {
protected:
    std::unique_ptr<GameContext> game;
    fixtures::TempFolder folder{"korvath-flow"};

    void SetUp() override {
        HeadlessReset();
        fs::create_directories(folder.path / "Data" / "Dat");
        HeadlessSetBaseFolder(folder.path.string());
        game = std::make_unique<GameContext>();
        ASSERT_EQ(gameStartup(game.get()), 0);
    }
    void TearDown() override { gameShutdown(game.get()); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(gameRunFrame(game.get()), 0);
        }
    }
    // An enemy bullet right on the ship.
    void bulletOnShip() {
        EnemyBullet& bullet = game->enemyBullets.bullets[0];
        bullet.active = 1;
        bullet.x = game->playState.playerX;
        bullet.y = game->playState.playerY;
        bullet.radius = 8;
    }
};

TEST_F(GameFlow, FromTheMenusToGameOverAndBackToTheTitle) {
    // Enter held on the title decides "start", then the difficulty scene
    // decides normal in its first frame.
    HeadlessSetKey(KEY_ENTER, true);
    run(2);
    ASSERT_EQ(game->sceneControl.scene, SCENE_PLAY);
    ASSERT_EQ(game->sceneControl.difficulty, 2);
    HeadlessSetKey(KEY_ENTER, false);

    // The ship glides in over 30 frames and then flies.
    run(30);
    EXPECT_EQ(game->playState.playerY, 408.0f);
    EXPECT_EQ(game->playState.entryFrames, 0);
    HeadlessSetKey(KEY_UP, true);
    run(1);
    EXPECT_EQ(game->playState.playerY, 404.0f);
    HeadlessSetKey(KEY_UP, false);

    // Three ships lost, each once its invulnerability has run out.
    for (int loss = 0; loss < 3; ++loss) {
        const int livesBefore = game->playState.lives;
        int guard = 0;
        while (game->playState.lives == livesBefore && game->playState.gameEnd == 0 &&
               guard++ < 400) {
            if (game->playState.invincibleFrames == 0 && game->playState.respawnDelay == 0) {
                bulletOnShip();
            }
            run(1);
        }
        ASSERT_LT(guard, 400);
    }
    ASSERT_EQ(game->playState.gameEnd, 1);
    EXPECT_EQ(game->playState.lives, 0);
    EXPECT_EQ(game->playState.gameEndTimer, 1);
    const int finalScore = game->playState.score;
    EXPECT_GE(finalScore, 3);  // a point for each bullet taken

    // The countdown: 361 play frames from the loss, that frame included.
    run(359);
    EXPECT_EQ(game->sceneControl.scene, SCENE_PLAY);
    run(1);
    EXPECT_EQ(game->sceneControl.scene, SCENE_TITLE);
    EXPECT_EQ(game->highScoreTable.scoreTables[1][0], finalScore);
    // Every play record is as a new game finds it.
    EXPECT_EQ(game->playState.gameEnd, 0);
    EXPECT_EQ(game->playState.lives, 2);
    EXPECT_EQ(game->playState.score, 0);
    EXPECT_EQ(game->playState.playerY, 528.0f);
    EXPECT_EQ(game->playState.loadStageRequest, 1);
    EXPECT_EQ(game->enemyBullets.bullets[0].active, 0);
}

}  // namespace
}  // namespace spine
