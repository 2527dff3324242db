// The HUD's scratch and the stage-clear tally.
#pragma once

struct HudState {
    int gaugeBarWidth;
    // digitValue keeps the last number split; hudDigits is reused in turn for score, stage and
    // lives.
    int digitValue;
    int hudDigits[8];
    int tallyBossPoints;
    int tallyTimeBonus;
    int tallyTotal;
    int timeDigits[4];
    int tallyBossDigits[5];
    int tallyTotalDigits[6];
};

struct PlayState;
struct GraphicTable;

void drawPlayerAndHud(PlayState* play, const GraphicTable* graphics, HudState* hud);
void drawPlayerExplosion(const GraphicTable* graphics, PlayState* play);
