// Enemy bullets.
#pragma once

constexpr int MAX_ENEMY_BULLETS = 64;

struct EnemyBullet {
    float x;
    float y;
    float heading;
    int active;
    int radius;
    float spinAngle;
    float spinX;
    float spinY;
};

struct EnemyBullets {
    EnemyBullet bullets[MAX_ENEMY_BULLETS];
};

// Parks one bullet: inactive at (-128, -128), radius 0, no spin.
void clearEnemyBullet(EnemyBullet* bullet);
void clearEnemyBullets(EnemyBullets* bullets);

struct BossState;
struct EnemyGroups;
struct PlayState;
struct SceneControl;

// The groups' shared rhythm and every live boss part fire aimed bullets.
void fireEnemyBullets(BossState* boss, EnemyGroups* groups, EnemyBullets* bullets, PlayState* play,
                      const SceneControl* scene);
// One bullet from a random enabled muzzle of boss part `slot`; a part without
// one, or a full pool, fires nothing and keeps its fire timer.
void fireBossGun(EnemyBullets* bullets, BossState* boss, const PlayState* play, int slot);
void moveEnemyBullets(EnemyBullets* bullets);
void drawEnemyBullets(EnemyBullets* bullets);
