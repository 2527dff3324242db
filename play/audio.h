// Stage music, jingles and the advance from stage to stage.
#pragma once

struct PlayState;
struct SoundTable;
struct BossState;
struct SceneControl;

void updateStageAudio(PlayState* play, const SoundTable* sounds, BossState* boss, SceneControl* scene);
