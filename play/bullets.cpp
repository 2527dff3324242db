#include "play/bullets.h"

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

void fireEnemyBullets(BossState*, EnemyGroups*, EnemyBullets*, PlayState*, const SceneControl*) {}
void moveEnemyBullets(EnemyBullets*) {}
void drawEnemyBullets(EnemyBullets*) {}
