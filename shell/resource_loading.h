// The images and sounds, loaded once at start-up at their fixed indices.
#pragma once

#include "common/records.h"
#include "common/resource_indices.h"

void loadGraphics(GraphicTable* graphics);
void loadSounds(SoundTable* sounds);
