#include "play/ground.h"

void clearGroundTargets(GroundTargets* targets) {
    for (GroundTarget& target : targets->targets) {
        target = GroundTarget{};
        target.x = target.y = -128;
        target.column = target.row = -128;
        target.explosionX = target.explosionY = -128;
    }
}

void resetStageMap(StageMap* map) {
    for (Star& star : map->stars) {
        star = Star{};
        star.x = star.y = -128;
    }
    map->destroyAllPopupTimer = 0;
}

void copyStageGrid(StageMap*, const PlayState*) {}
void loadStage(PlayState*, GroundTargets*, StageMap*) {}
void spawnStar(PlayState*, StageMap*) {}
void moveStars(StageMap*) {}
void drawStars(const StageMap*) {}
void drawStageMap(StageMap*, PlayState*, GroundTargets*, const GraphicTable*) {}
void updateGroundTargets(StageMap*, PlayState*, PlayerShots*, GroundTargets*, PowerUpItems*, const SoundTable*) {}
