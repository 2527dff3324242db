#include "play/audio.h"

void updateStageAudio(PlayState*, const SoundTable*, BossState*, SceneControl*) {}
