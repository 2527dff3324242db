#include "play/bullets.h"

#include "platform/kit.h"
#include "play/bosses.h"
#include "play/groups.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "play/play_state.h"
#include "common/records.h"

namespace {

constexpr int BULLET_RADIUS = 8;
constexpr float BULLET_SPEED = 3.0f;
// A bullet is gone once it reaches this band around the screen.
constexpr float BULLET_LEFT = -16.0f;
constexpr float BULLET_RIGHT = 656.0f;
constexpr float BULLET_TOP = -16.0f;
constexpr float BULLET_BOTTOM = 496.0f;

constexpr int DIFFICULTY_EASY = 1;
constexpr int DIFFICULTY_NORMAL = 2;
constexpr int DIFFICULTY_HARD = 3;
constexpr int NEVER = -1;

// How long the groups' shared rhythm waits between bullets: never on easy.
int groupFireWait(int difficulty) {
    switch (difficulty) {
        case DIFFICULTY_NORMAL: return 60;
        case DIFFICULTY_HARD: return 20;
        default: return NEVER;
    }
}

// How long a boss part reloads between bullets.
int bossFireWait(int difficulty) {
    switch (difficulty) {
        case DIFFICULTY_EASY: return 100;
        case DIFFICULTY_NORMAL: return 50;
        case DIFFICULTY_HARD: return 25;
        default: return NEVER;
    }
}

EnemyBullet* firstFreeBullet(EnemyBullets* bullets) {
    for (EnemyBullet& bullet : bullets->bullets) {
        if (bullet.active == 0) {
            return &bullet;
        }
    }
    return nullptr;
}

// A new bullet leaves (x, y) toward the ship's centre as it is now; its spin
// starts from the cleared values.
void launchBullet(EnemyBullet* bullet, float x, float y, const PlayState* play) {
    bullet->active = 1;
    bullet->x = x;
    bullet->y = y;
    bullet->radius = BULLET_RADIUS;
    bullet->heading = aimHeading(x, y, play->playerX, play->playerY);
}

// One member of all the flying ones, each equally likely, fires. The draw
// comes before the look for a free slot, so a full pool still draws.
void fireGroupBullet(EnemyGroups* groups, EnemyBullets* bullets, const PlayState* play) {
    constexpr int places = ENEMY_GROUP_COUNT * GROUP_SIZE;
    int candidates[places];
    int count = 0;
    for (int g = 0; g < ENEMY_GROUP_COUNT; ++g) {
        const EnemyGroup& group = groups->groups[g];
        if (group.armed != 1) {
            continue;
        }
        for (int m = 0; m < GROUP_SIZE; ++m) {
            if (group.members[m].launched == 1 && group.members[m].gone != 1) {
                candidates[count++] = GROUP_SIZE * g + m;
            }
        }
    }
    if (count == 0) {
        return;  // the timer runs on, so the first member in the air fires at once
    }
    int place;
    do {
        place = RandomUpTo(places - 1);
    } while (place < 0 || place >= count);
    const int shooter = candidates[place];
    const EnemyGroupMember& member = groups->groups[shooter / GROUP_SIZE].members[shooter % GROUP_SIZE];
    EnemyBullet* bullet = firstFreeBullet(bullets);
    if (bullet == nullptr) {
        return;
    }
    launchBullet(bullet, member.x, member.y, play);
    groups->groupFireTimer = 0;
}

bool hasEnabledGun(const BossPart& part) {
    for (const BossGun& gun : part.guns) {
        if (gun.enabled == 1) {
            return true;
        }
    }
    return false;
}

}  // namespace

void clearEnemyBullet(EnemyBullet* bullet) {
    *bullet = EnemyBullet{};
    bullet->x = -128.0f;
    bullet->y = -128.0f;
}

void clearEnemyBullets(EnemyBullets* bullets) {
    for (EnemyBullet& bullet : bullets->bullets) {
        clearEnemyBullet(&bullet);
    }
}

void fireEnemyBullets(BossState* boss, EnemyGroups* groups, EnemyBullets* bullets, PlayState* play,
                      const SceneControl* scene) {
    const int groupWait = groupFireWait(scene->difficulty);
    if (groupWait != NEVER && groups->groupFireTimer > groupWait) {
        fireGroupBullet(groups, bullets, play);
    }
    if (boss->present != 1 || boss->defeated != 0) {
        return;
    }
    const int bossWait = bossFireWait(scene->difficulty);
    if (bossWait == NEVER) {
        return;
    }
    for (int slot = 0; slot < BOSS_PART_COUNT; ++slot) {
        const BossPart& part = boss->parts[slot];
        if (part.active == 1 && part.destroyed == 0 && part.exploding == 0 &&
            part.fireTimer > bossWait) {
            fireBossGun(bullets, boss, play, slot);
        }
    }
}

void fireBossGun(EnemyBullets* bullets, BossState* boss, const PlayState* play, int slot) {
    EnemyBullet* bullet = firstFreeBullet(bullets);
    if (bullet == nullptr) {
        return;  // the part stays loaded and fires once a slot is free
    }
    BossPart& part = boss->parts[slot];
    // The muzzle is drawn until an enabled one comes up, which would never
    // end for a part without one.
    if (!hasEnabledGun(part)) {
        return;
    }
    int gun;
    do {
        gun = RandomUpTo(BOSS_GUNS_PER_PART - 1);
    } while (gun < 0 || gun >= BOSS_GUNS_PER_PART || part.guns[gun].enabled != 1);
    const float x = part.x1 + static_cast<float>(part.guns[gun].dx);
    const float y = part.y1 + static_cast<float>(part.guns[gun].dy);
    launchBullet(bullet, x, y, play);
    part.fireTimer = 0;
}

void moveEnemyBullets(EnemyBullets* bullets) {
    for (EnemyBullet& bullet : bullets->bullets) {
        if (bullet.active == 1) {
            bullet.x += BULLET_SPEED * cosRounded(bullet.heading);
            bullet.y -= BULLET_SPEED * sinRounded(bullet.heading);
        }
        // A bullet fired outside the band goes before it is ever drawn.
        if (bullet.x <= BULLET_LEFT || bullet.x >= BULLET_RIGHT || bullet.y <= BULLET_TOP ||
            bullet.y >= BULLET_BOTTOM) {
            clearEnemyBullet(&bullet);
        }
    }
}

void drawEnemyBullets(EnemyBullets* bullets) {
    for (EnemyBullet& bullet : bullets->bullets) {
        if (bullet.active == 1) {
            drawSpinningBall(bullet.x, bullet.y, &bullet.spinAngle, &bullet.spinX, &bullet.spinY,
                             ColorFromRgb(255, 64, 32));
        }
    }
}
