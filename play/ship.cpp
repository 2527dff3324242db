/*
 * Handles the player's ship each frame. updatePlayerControl either runs the entry glide or reads
 * the direction keys and the fire and burst buttons, then drains a running burst.
 * checkPlayerCollisions tests group members, enemy bullets, power-up items and boss bodies against
 * the ship. It gathers the touches in playerHit and settles at most one hit per frame. With a
 * barrier, a hit costs the barrier and one weapon level; without one, it costs a life or ends the
 * game.
 */
#include "play/ship.h"

#include "platform/kit.h"
#include "play/bosses.h"
#include "play/bullets.h"
#include "play/groups.h"
#include "play/items.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "play/play_state.h"
#include "play/shots.h"
#include "common/input.h"
#include "common/resource_indices.h"
#include "common/records.h"

namespace {

constexpr float SHIP_SPEED = 4.0f;
constexpr float SHIP_MIN_X = 12.0f;
constexpr float SHIP_MAX_X = 628.0f;
constexpr float SHIP_MIN_Y = 12.0f;
constexpr float SHIP_MAX_Y = 468.0f;
constexpr float ENTRY_GLIDE_SPEED = 4.0f;
constexpr float SHIP_HOME_X = 320.0f;
constexpr float SHIP_HOME_Y = 528.0f;  // below the screen, where the glide starts
constexpr int VOLLEY_COOLDOWN = 4;
constexpr int BURST_VOLLEY_COOLDOWN = 2;
constexpr float TWIN_SHOT_OFFSET = 8.0f;
constexpr int SHOT_RADIUS = 4;
constexpr int BURST_DRAIN_FRAMES = 5;

constexpr int ITEM_POPUP_FRAMES = 100;
constexpr int ITEM_BONUS_UNIT = 1000;
constexpr int ITEM_BONUS_MAX_STEP = 10;
constexpr int BARRIER_INVINCIBLE_FRAMES = 50;
constexpr int RESPAWN_DELAY = 50;
constexpr int ENTRY_FRAMES = 30;
constexpr int RESPAWN_INVINCIBLE_FRAMES = 100;
constexpr int PARKED_FOR_GOOD = 999999;  // the ship never comes back

void moveShip(PlayState* play) {
    // Each axis is tested on its own, so a diagonal moves 4 pixels along both x and y. The bound
    // is checked before the step, so a ship at y 14 moving up would end at 10.
    if (isUpHeld() > 0 && play->playerY > SHIP_MIN_Y) {
        play->playerY -= SHIP_SPEED;
    }
    if (isDownHeld() > 0 && play->playerY < SHIP_MAX_Y) {
        play->playerY += SHIP_SPEED;
    }
    if (isRightHeld() > 0 && play->playerX < SHIP_MAX_X) {
        play->playerX += SHIP_SPEED;
    }
    if (isLeftHeld() > 0 && play->playerX > SHIP_MIN_X) {
        play->playerX -= SHIP_SPEED;
    }
}

// A full pool drops this one shot; the rest of the volley still looks.
void makeShot(PlayerShots* shots, int direction, float x, float y) {
    for (PlayerShot& shot : shots->shots) {
        if (shot.active == 0) {
            shot.active = 1;
            shot.direction = direction;
            shot.x = x;
            shot.y = y;
            shot.radius = SHOT_RADIUS;
            return;
        }
    }
}

void fireVolley(PlayState* play, PlayerShots* shots, const SoundTable* sounds) {
    // The cooldown restarts at each volley, so the next volley waits until it again passes the
    // limit.
    play->shotCooldown = 0;
    playSound(sounds, SOUND_SHOT);
    const float x = play->playerX;
    const float y = play->playerY;
    // Level 0 fires one shot straight up. Level 1 replaces it with a pair 8 pixels to either side.
    // Level 2 adds the two upward diagonals and level 3 the two downward ones, so level 3 fires 2
    // + 2 + 2 = 6 shots.
    if (play->weaponLevel == 0) {
        makeShot(shots, SHOT_UP, x, y);
    }
    if (play->weaponLevel >= 1) {
        makeShot(shots, SHOT_UP, x - TWIN_SHOT_OFFSET, y);
        makeShot(shots, SHOT_UP, x + TWIN_SHOT_OFFSET, y);
    }
    if (play->weaponLevel >= 2) {
        makeShot(shots, SHOT_UP_LEFT, x, y);
        makeShot(shots, SHOT_UP_RIGHT, x, y);
    }
    if (play->weaponLevel == 3) {
        makeShot(shots, SHOT_DOWN_LEFT, x, y);
        makeShot(shots, SHOT_DOWN_RIGHT, x, y);
    }
}

void drainBurst(PlayState* play) {
    // The gauge loses one point every fifth frame, so a full gauge of 100 lasts 500 frames.
    if (play->burstActive != 1) {
        return;
    }
    ++play->burstDrainTick;
    if (play->burstDrainTick >= BURST_DRAIN_FRAMES) {
        --play->burstGauge;
        play->burstDrainTick = 0;
        if (play->burstGauge <= 0) {
            // Spent: the gauge starts over and the ready orbs and jingle rearm.
            play->burstActive = 0;
            play->burstGauge = 0;
            play->burstReadyAnim = 0;
            play->burstJinglePlayed = 0;
        }
    }
}

void payItemBonus(PlayState* play, const PowerUpItem* item) {
    // The bonus is paid at the current step before the step rises. The first item at full power
    // pays 1000, the second 2000, and from the tenth on each pays 10000 until the step is reset.
    play->score += play->itemBonusStep * ITEM_BONUS_UNIT;
    // With every popup in use the bonus is still paid, only not shown.
    for (int i = 0; i < ITEM_POPUP_COUNT; ++i) {
        if (play->itemPopupTimer[i] == 0) {
            play->itemPopupTimer[i] = ITEM_POPUP_FRAMES;
            play->itemPopupStep[i] = play->itemBonusStep;
            play->itemPopupX[i] = truncateToInt(item->x);
            play->itemPopupY[i] = truncateToInt(item->y);
            break;
        }
    }
    if (play->itemBonusStep < ITEM_BONUS_MAX_STEP) {
        ++play->itemBonusStep;
    }
}

void takeItem(PlayState* play, PowerUpItem* item, const SoundTable* sounds) {
    // The order matters: the barrier is refilled before any weapon level is gained, so a ship at
    // level 0 with no barrier needs two items to reach level 1.
    if (play->barrier == 0) {
        play->barrier = 1;
        playSound(sounds, SOUND_POWER_UP);
    } else if (play->weaponLevel < 3) {
        ++play->weaponLevel;
        playSound(sounds, SOUND_POWER_UP);
    } else {
        payItemBonus(play, item);
        playSound(sounds, SOUND_BONUS_PAID);
    }
    clearPowerUpItem(item);
}

void settleHit(PlayState* play, const SoundTable* sounds) {
    // With a barrier, the hit costs only the barrier, one weapon level and the bonus step, and
    // gives 50 frames of invincibility. The ship stays where it is.
    if (play->barrier == 1) {
        playSound(sounds, SOUND_HIT);
        play->barrier = 0;
        play->itemBonusStep = 1;
        if (play->weaponLevel > 0) {
            --play->weaponLevel;
        }
        play->invincibleFrames = BARRIER_INVINCIBLE_FRAMES;
        return;
    }
    playSound(sounds, SOUND_LARGE_EXPLOSION);
    play->playerExplosionActive = 1;
    // The explosion is anchored 16 pixels up and left of the ship's centre, taken before the ship
    // is moved back to its start below the screen.
    play->playerExplosionX = play->playerX - 16.0f;
    play->playerExplosionY = play->playerY - 16.0f;
    play->playerX = SHIP_HOME_X;
    play->playerY = SHIP_HOME_Y;
    // lives counts ships in reserve, so a hit at 0 lives ends the game. The 999999 counts keep the
    // ship from gliding back in.
    if (play->lives > 0) {
        --play->lives;
        play->weaponLevel = 0;
        play->respawnDelay = RESPAWN_DELAY;
        play->entryFrames = ENTRY_FRAMES;
        play->invincibleFrames = RESPAWN_INVINCIBLE_FRAMES;
    } else {
        play->respawnDelay = PARKED_FOR_GOOD;
        play->entryFrames = PARKED_FOR_GOOD;
        play->invincibleFrames = PARKED_FOR_GOOD;
        play->gameEnd = 1;
    }
}

}  // namespace

void updatePlayerControl(PlayState* play, PlayerShots* shots, const SceneControl* scene,
                         const SoundTable* sounds, const ButtonConfig* buttons) {
    if (play->entryFrames != 0) {
        // Gliding in: no control; the glide itself waits out the respawn delay.
        if (play->respawnDelay == 0) {
            // The glide moves 4 pixels up in each of its 30 frames, taking the ship from y 528 to
            // 408.
            --play->entryFrames;
            play->playerY -= ENTRY_GLIDE_SPEED;
        }
    } else {
        moveShip(play);
        // The test is strictly above the limit: with a limit of 4, shotCooldown must reach 5 after
        // fireVolley set it to 0.
        const int cooldown = play->burstActive != 0 ? BURST_VOLLEY_COOLDOWN : VOLLEY_COOLDOWN;
        if (isShotHeld(buttons) > 0 && play->shotCooldown > cooldown) {
            fireVolley(play, shots, sounds);
        }
        // A burst starts only from a gauge of exactly 100 and only when none is running, so
        // holding the button afterwards does nothing.
        if (isBurstHeld(buttons) > 0 && play->burstActive == 0 &&
            play->burstGauge == BURST_GAUGE_FULL) {
            play->burstActive = 1;
        }
    }
    // Draining runs even during the entry glide, so a burst keeps spending its gauge while the
    // ship comes back.
    drainBurst(play);
    // In stage-select mode, the power-up button gives full weapon and barrier at any moment, the
    // glide included.
    if (scene->stageSelectMode == 1 && isPowerUpHeld(buttons) > 0) {
        play->weaponLevel = 3;
        play->barrier = 1;
    }
}

void checkPlayerCollisions(PlayState* play, EnemyGroups* groups, BossState* boss,
                           EnemyBullets* bullets, PowerUpItems* items, const SoundTable* sounds) {
    // Members are not removed on contact, so one that overlaps the ship counts as a touch in every
    // frame it overlaps.
    for (const EnemyGroup& group : groups->groups) {
        for (const EnemyGroupMember& member : group.members) {
            if (member.gone != 1 && circlesTouch(play->playerX, play->playerY, play->playerRadius,
                                                 member.x, member.y, member.radius)) {
                play->playerHit = 1;
            }
        }
    }
    // Bullets are taken even by an invincible ship, so none passes through.
    for (EnemyBullet& bullet : bullets->bullets) {
        if (bullet.active == 1 && circlesTouch(play->playerX, play->playerY, play->playerRadius,
                                               bullet.x, bullet.y, bullet.radius)) {
            play->playerHit = 1;
            clearEnemyBullet(&bullet);
            // Each bullet taken is worth one point, even when invincibility absorbs it.
            play->score += 1;
        }
    }
    // Items are collected whatever the invincibility count.
    for (PowerUpItem& item : items->items) {
        if (item.active == 1 && circlesTouch(play->playerX, play->playerY, play->playerRadius,
                                             item.x, item.y, item.radius)) {
            takeItem(play, &item, sounds);
        }
    }
    if (play->bossFight == 1) {
        hitBossBodies(boss, play);
    }
    // However many things touched, the ship takes one hit, settled after
    // every test so an item taken this frame already counts.
    if (play->playerHit == 1) {
        play->playerHit = 0;
        // Touches made while invincible are dropped here, not kept for later.
        if (play->invincibleFrames == 0) {
            settleHit(play, sounds);
        }
    }
}
