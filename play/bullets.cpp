#include "play/bullets.h"

void clearEnemyBullets(EnemyBullets* bullets) {
    for (EnemyBullet& bullet : bullets->bullets) {
        bullet = EnemyBullet{};
        bullet.x = -128.0f;
        bullet.y = -128.0f;
    }
}

void fireEnemyBullets(BossState*, EnemyGroups*, EnemyBullets*, PlayState*, const SceneControl*) {}
void moveEnemyBullets(EnemyBullets*) {}
void drawEnemyBullets(EnemyBullets*) {}
