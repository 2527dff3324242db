#include "play/hud.h"

void drawPlayerAndHud(PlayState*, const GraphicTable*, HudState*) {}
