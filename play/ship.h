// The player's ship: control, firing, burst and power-up, and its collisions.
#pragma once

struct PlayState;
struct PlayerShots;
struct SceneControl;
struct SoundTable;
struct ButtonConfig;
struct EnemyGroups;
struct BossState;
struct EnemyBullets;
struct PowerUpItems;

void updatePlayerControl(PlayState* play, PlayerShots* shots, const SceneControl* scene,
                         const SoundTable* sounds, const ButtonConfig* buttons);
void checkPlayerCollisions(PlayState* play, EnemyGroups* groups, BossState* boss,
                           EnemyBullets* bullets, PowerUpItems* items, const SoundTable* sounds);
