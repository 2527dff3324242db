// Contact with the boss: the player's shots against its weak points, and the
// ship against the bodies of its parts.
#include "play/bosses.h"

#include "play/boss_kinds.h"
#include "play/boss_parts.h"
#include "play/play_kit.h"
#include "play/play_math.h"
#include "play/play_state.h"
#include "play/scoring.h"
#include "play/shots.h"

// Every shot that touches a live target is removed and takes one hit point, so a small target with
// 50 hp needs 50 hits. Once the target breaks, the remaining shots of that frame skip it and can
// still hit other targets.
void hitBossTargets(BossState* boss, PlayState* play, PlayerShots* shots, const SoundTable* sounds) {
    bool destroyedOne = false;
    for (BossPart& part : boss->parts) {
        if (part.active != 1 || part.exploding != 0) continue;
        for (BossTarget& target : part.targets) {
            for (PlayerShot& shot : shots->shots) {
                if (target.destroyed != 0 ||
                    !circlesTouch(target.x, target.y, target.radius, shot.x, shot.y, shot.radius)) {
                    continue;
                }
                clearPlayerShot(&shot);
                --target.hp;
                if (target.hp > 0) {
                    playSound(sounds, SOUND_HIT);
                    continue;
                }
                playSound(sounds, SOUND_LARGE_EXPLOSION);
                // A broken target's hit points stay at 0.
                target.hp = 0;
                target.destroyed = 1;
                target.explosionActive = 1;
                target.explosionFrame = 0;
                play->score += target.score;
                destroyedOne = true;
            }
        }
    }
    // The extra-life test runs once per call, however many targets broke.
    if (destroyedOne) testExtraLife(play);
}

void hitBossBodies(BossState* boss, PlayState* play) {
    for (const BossPart& part : boss->parts) {
        if (!inFight(part) || !isKind(part.kind)) continue;
        // The shape table is indexed by the kind itself, and each body circle is placed relative
        // to the part's top-left corner. A touch only sets playerHit; it never clears it.
        const BossKindShape& shape = BOSS_KIND_SHAPES[part.kind];
        for (int i = 0; i < shape.bodyCount; ++i) {
            const BossCircle& circle = shape.body[i];
            const float cx = part.x1 + static_cast<float>(circle.x);
            const float cy = part.y1 + static_cast<float>(circle.y);
            if (circlesTouch(play->playerX, play->playerY, play->playerRadius, cx, cy, circle.r)) {
                play->playerHit = 1;
            }
        }
    }
}
