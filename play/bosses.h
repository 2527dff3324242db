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

void resetBossState(BossState* boss);
void clearDefeatedBoss(BossState* boss);

struct PlayState;
struct PlayerShots;
struct SoundTable;
struct GraphicTable;
struct HudState;

BossState* spawnStageBoss(BossState* boss, PlayState* play);
void moveBossParts(BossState* boss, BossWaypoints* waypoints);
void hitBossTargets(BossState* boss, PlayState* play, PlayerShots* shots, const SoundTable* sounds);
void drawBoss(const GraphicTable* graphics, BossWaypoints* waypoints, BossState* boss, const SoundTable* sounds);
void checkBossDefeated(BossState* boss, HudState* hud, PlayState* play);

// The ship against the bodies of the boss parts; raises playerHit on contact.
void hitBossBodies(BossState* boss, PlayState* play);
