// The four enemy groups and their members.
#pragma once

constexpr int ENEMY_GROUP_COUNT = 4;
constexpr int GROUP_SIZE = 10;

struct EnemyGroupMember {
    float x;
    float y;
    int radius;
    // launched is 1 from entry to the wave's end, even after parking. gone is 1 once parked and
    // while the wave waits to restart.
    int launched;
    int gone;
    int kind;
    // Frames since entry; kind 8 starts below 0 so its first leg runs while the age is negative.
    int age;
    int score;
    float heading;
    float explosionX;
    float explosionY;
    int explosionActive;
    int explosionFrame;
};

struct EnemyGroup {
    int launching;
    int launchedCount;
    int launchTimer;
    int goneCount;
    // Counts up while every member is gone; a new wave starts when it reaches RELAUNCH_FRAMES.
    int relaunchDelay;
    int pickKind;
    int kind;
    int side;
    int armed;
    int killCount;
    int bonusPopupX;
    int bonusPopupY;
    int bonusPopupTimer;
    EnemyGroupMember members[GROUP_SIZE];
};

struct EnemyGroups {
    int groupFireTimer;
    EnemyGroup groups[ENEMY_GROUP_COUNT];
};

void clearEnemyGroups(EnemyGroups* groups);

struct PlayState;
struct PlayerShots;
struct SoundTable;
struct GraphicTable;

void updateEnemyGroups(PlayState* play, EnemyGroups* groups);
void flyGroupMembers(int group, EnemyGroups* groups);
void hitGroupMembers(EnemyGroups* groups, PlayState* play, PlayerShots* shots, const SoundTable* sounds);
void drawEnemyGroups(EnemyGroups* groups, const GraphicTable* graphics);
