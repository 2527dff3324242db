#include "play/audio.h"

#include "platform/kit.h"
#include "play/bosses.h"
#include "play/play_kit.h"
#include "play/play_state.h"
#include "common/resource_indices.h"
#include "common/records.h"

namespace {

constexpr int FIRST_PLAY_TRACK = MUSIC_WEAPON_0;
constexpr int LAST_PLAY_TRACK = MUSIC_LAST_BOSS;

int pickTrack(const PlayState* play) {
    if (play->gameEnd == 1) {
        return MUSIC_GAME_OVER;
    }
    if (play->stageCleared == 1) {
        return MUSIC_STAGE_CLEAR;
    }
    if (play->bossFight == 1) {
        return play->stage == FINAL_STAGE ? MUSIC_LAST_BOSS : MUSIC_BOSS;
    }
    if (play->stage == FINAL_STAGE) {
        return MUSIC_LAST_STAGE;
    }
    if (play->burstActive == 1) {
        return MUSIC_BURST;
    }
    if (play->weaponLevel == 0) {
        return MUSIC_WEAPON_0;
    }
    if (play->weaponLevel == 1 || play->weaponLevel == 2) {
        return MUSIC_WEAPON_1_2;
    }
    return MUSIC_WEAPON_3;
}

}  // namespace

void updateStageAudio(PlayState* play, const SoundTable* sounds, BossState* boss,
                      SceneControl* scene) {
    // However many lives one frame gave, the jingle plays once.
    if (play->extendNotice == 1) {
        play->extendNotice = 0;
        playSound(sounds, SOUND_EXTRA_LIFE);
    }
    if (play->burstReadyAnim == 1 && play->burstJinglePlayed == 0 &&
        IsSoundPlaying(sounds->handles[SOUND_BURST_READY]) == 0) {
        playSound(sounds, SOUND_BURST_READY);
        play->burstJinglePlayed = 1;
    }

    // Music loops by being started again once it has ended; a change of
    // situation cuts the old track at once.
    const int track = pickTrack(play);
    const bool playing = IsSoundPlaying(sounds->handles[track]) != 0;
    bool silent = false;
    if (!playing) {
        for (int slot = FIRST_PLAY_TRACK; slot <= LAST_PLAY_TRACK; ++slot) {
            if (slot != track) {
                StopSound(sounds->handles[slot]);
            }
        }
        playSound(sounds, track);
        // A stage-clear track that is not playing even in the frame it was
        // started holds no sound at all.
        silent = track == MUSIC_STAGE_CLEAR && IsSoundPlaying(sounds->handles[track]) == 0;
    }

    if (track == MUSIC_STAGE_CLEAR) {
        // The pause is measured in frames of stage-clear music, from the
        // frame after the one that first starts it. A track that ends before
        // the count is reached is started again, and that frame counts too:
        // a track shorter than a frame is over in every frame after its
        // start, and the stage would never end. A track that could not be
        // loaded, or that is silent from its start, never plays, so its
        // frames count as played from the first.
        const bool unloaded = sounds->handles[MUSIC_STAGE_CLEAR] < 0;
        const bool restarted = !playing && play->clearMusicStarted == 1;
        play->clearMusicStarted = 1;
        if (playing || restarted || unloaded || silent) {
            ++play->clearWaitFrames;
            if (play->clearWaitFrames > STAGE_CLEAR_WAIT) {
                advanceStage(play, scene, boss);
            }
        }
    }
}

void advanceStage(PlayState* play, SceneControl* scene, BossState* boss) {
    if (play->stage == BOSS_RUSH_STAGE && play->bossRushIndex != BOSS_RUSH_BOSSES) {
        // Release the clock from this stop; the next boss waits further on.
        ++play->stageFrame;
        play->stageCleared = 0;
        play->clearWaitFrames = 0;
        play->clearMusicStarted = 0;
        play->bossDefeated = 0;
        resetBossState(boss);
        ++play->bossRushIndex;
        return;
    }
    if (scene->stageSelectMode == 1) {
        // A practice ends after its one stage, like a lost game.
        play->stageCleared = 0;
        play->clearWaitFrames = 0;
        play->clearMusicStarted = 0;
        play->bossFight = 0;
        play->bossDefeated = 0;
        play->gameEnd = 1;
        return;
    }
    if (play->stage == FINAL_STAGE) {
        scene->scene = SCENE_ENDING;
        return;
    }
    ++play->stage;
    play->stageCleared = 0;
    play->clearWaitFrames = 0;
    play->clearMusicStarted = 0;
    play->loadStageRequest = 1;
    play->stageFrame = 0;
    play->bossDefeated = 0;
    play->destroyedCount = 0;
    clearItemBonusPopups(play);
    play->panelBonusValue = 1000;
    play->panelPopupTimer = 0;
    play->panelPopupTenThousands = 0;
    play->panelPopupThousands = 0;
    resetBossState(boss);
}
