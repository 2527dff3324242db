// Stage music, jingles and the advance from stage to stage.
#pragma once

struct PlayState;
struct SoundTable;
struct BossState;
struct SceneControl;

// Counted frames of stage-clear music before the stage advances.
constexpr int STAGE_CLEAR_WAIT = 270;

void updateStageAudio(PlayState* play, const SoundTable* sounds, BossState* boss, SceneControl* scene);
void advanceStage(PlayState* play, SceneControl* scene, BossState* boss);
