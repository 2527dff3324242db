#include "play/ship.h"

void updatePlayerControl(PlayState*, PlayerShots*, const SceneControl*, const SoundTable*, const ButtonConfig*) {}
void checkPlayerCollisions(PlayState*, EnemyGroups*, BossState*, EnemyBullets*, PowerUpItems*, const SoundTable*) {}
