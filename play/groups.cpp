#include "play/groups.h"

void clearEnemyGroups(EnemyGroups* groups) {
    groups->groupFireTimer = 0;
    for (EnemyGroup& group : groups->groups) {
        group = EnemyGroup{};
        for (EnemyGroupMember& member : group.members) {
            member.x = -128.0f;
            member.y = -128.0f;
            member.gone = 1;
            member.explosionX = -128.0f;
            member.explosionY = -128.0f;
        }
    }
}

void updateEnemyGroups(PlayState*, EnemyGroups*) {}
void flyGroupMembers(int, EnemyGroups*) {}
void hitGroupMembers(EnemyGroups*, PlayState*, PlayerShots*, const SoundTable*) {}
void drawEnemyGroups(EnemyGroups*, const GraphicTable*) {}
