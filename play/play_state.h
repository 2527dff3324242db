// The in-stage state of one game.
#pragma once

constexpr int FIRST_STAGE = 1;
constexpr int BOSS_RUSH_STAGE = 15;  // ten bosses on one map
constexpr int FINAL_STAGE = 16;
constexpr int STAGE_COUNT = 16;
// A burst can start only when the gauge equals exactly this value, and raiseBurstGauge never lets
// it go higher.
constexpr int BURST_GAUGE_FULL = 100;

// payItemBonus takes the first popup whose timer is zero.
constexpr int ITEM_POPUP_COUNT = 128;
constexpr int BARRIER_ORB_COUNT = 2;
constexpr int BURST_ORB_COUNT = 8;

struct PlayState {
    float playerX;
    float playerY;
    int playerRadius;
    int playerHit;
    int lives;
    int weaponLevel;
    int barrier;
    int burstGauge;
    int stage;
    int score;
    // Starts at 1 and steps once per extra life, so the next life waits for nextExtend million
    // points.
    int nextExtend;
    int extendNotice;
    int burstActive;
    int burstDrainTick;
    // A volley fires only when this is above 4, or above 2 during a burst, and fireVolley sets it
    // back to 0.
    int shotCooldown;
    int loadStageRequest;
    int stageFrame;
    // While this is non-zero, the entry glide does not move.
    int respawnDelay;
    int entryFrames;
    int invincibleFrames;
    int gameEnd;
    int gameEndTimer;
    int destroyedCount;
    float barrierOrbX[BARRIER_ORB_COUNT];
    float barrierOrbY[BARRIER_ORB_COUNT];
    float barrierOrbAngle[BARRIER_ORB_COUNT];
    int burstReadyAnim;
    int burstReadyRadius;
    int burstJinglePlayed;
    float burstOrbX[BURST_ORB_COUNT];
    float burstOrbY[BURST_ORB_COUNT];
    float burstOrbAngle[BURST_ORB_COUNT];
    float playerExplosionX;
    float playerExplosionY;
    int playerExplosionActive;
    int playerExplosionFrame;
    int bossPhase;
    int bossFight;
    int bossTimeBonus;
    int bossDefeated;
    int bossRushIndex;
    int stageCleared;
    int clearWaitFrames;
    int clearMusicStarted;  // 1 once this stage-clear pause has started its music
    // Bonus multiplier from 1 to 10: an item taken at full power pays this times 1000 points, and
    // a barrier hit sets it back to 1.
    int itemBonusStep;
    int itemPopupStep[ITEM_POPUP_COUNT];
    int itemPopupX[ITEM_POPUP_COUNT];
    int itemPopupY[ITEM_POPUP_COUNT];
    int itemPopupTimer[ITEM_POPUP_COUNT];
    int panelBonusValue;
    int panelPopupTenThousands;
    int panelPopupThousands;
    int panelPopupTimer;
};

void resetPlayState(PlayState* play);
void clearItemBonusPopups(PlayState* play);
