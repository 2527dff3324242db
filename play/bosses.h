// The stage boss: up to four parts, each with muzzles and weak points.
#pragma once

constexpr int BOSS_PART_COUNT = 4;
constexpr int BOSS_GUNS_PER_PART = 8;
constexpr int BOSS_TARGETS_PER_PART = 8;
constexpr int BOSS_CHAIN_LINKS = 6;
constexpr int BOSS_PART_KINDS = 17;
constexpr int BOSS_RUSH_BOSSES = 10;

struct BossGun {
    int enabled;
    int dx;
    int dy;
};

struct BossTarget {
    float x;
    float y;
    int radius;
    int active;
    int destroyed;
    int hp;
    int score;
    int explosionActive;
    int explosionFrame;
};

struct BossChainLink {
    float x;
    float y;
};

struct BossPart {
    int active;
    int destroyed;
    int kind;
    float x1;
    float y1;
    float x2;
    float y2;
    BossGun guns[BOSS_GUNS_PER_PART];
    int moveKind;
    int movePhase;
    float heading;
    int chainA;
    int chainB;
    float anchorAX;
    float anchorAY;
    float anchorBX;
    float anchorBY;
    float chainAngle;
    BossChainLink chainLinks[BOSS_CHAIN_LINKS];
    int fireTimer;
    int explosionX;
    int explosionY;
    int exploding;
    int explosionFrame;
    int explosionCount;
    BossTarget targets[BOSS_TARGETS_PER_PART];
};

struct BossState {
    int present;
    int defeated;
    int bossScore;
    BossPart parts[BOSS_PART_COUNT];
};

struct BossWaypoints {
    int partImageWidth;
    int partImageHeight;
    int oddWaypointX;
    int oddWaypointY;
    int evenWaypointX;
    int evenWaypointY;
};

struct PlayState;
struct PlayerShots;
struct SoundTable;
struct GraphicTable;
struct HudState;

// Records and set-up (boss_setup.cpp).
void resetBossState(BossState* boss);
// Fills one slot with a part kind 1 to 17 around its spawn point (x, y); the
// slot must hold what resetBossState left, since a kind writes only the
// muzzles and weak points it has.
void setUpBossPart(BossState* boss, int kind, int slot, int x, int y);
// Sets up the stage's boss once per fight (while present is 0) and hands the
// record on to the other boss steps.
BossState* spawnStageBoss(BossState* boss, PlayState* play);
// The boss of the rush by bossRushIndex 1 to 10.
void spawnBossRushBoss(BossState* boss, PlayState* play);

// The move kinds (boss_moves.cpp).
void moveBossParts(BossState* boss, BossWaypoints* waypoints);

// Drawing, chains and explosions (boss_drawing.cpp).
// Draws the boss and runs its explosions; at its end parts without a live
// weak point are declared destroyed.
void drawBoss(const GraphicTable* graphics, BossWaypoints* waypoints, BossState* boss, const SoundTable* sounds);
void drawBossChains(BossState* boss, int slot, const GraphicTable* graphics);
void drawBossTargetExplosions(BossState* boss, const GraphicTable* graphics);
void updateBossPartDestruction(BossState* boss, BossWaypoints* waypoints, const GraphicTable* graphics,
                               const SoundTable* sounds);
// The size of the picture of part kind kindIndex + 1 into the waypoints'
// image scratch.
void getBossImageSize(BossWaypoints* waypoints, int kindIndex, const GraphicTable* graphics);

// Contact (boss_hits.cpp): shots against the weak points, and the ship
// against the bodies of the parts, which raises playerHit.
void hitBossTargets(BossState* boss, PlayState* play, PlayerShots* shots, const SoundTable* sounds);
void hitBossBodies(BossState* boss, PlayState* play);

// Defeat (boss_defeat.cpp).
// Pays the beaten boss out once its last part has finished exploding.
void checkBossDefeated(BossState* boss, HudState* hud, PlayState* play);
void clearDefeatedBoss(BossState* boss);
