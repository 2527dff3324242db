// The joypad button assignment and its file "Data/Dat/Config.dat".
#pragma once

#include "shell/shell_records.h"

constexpr int DEFAULT_SHOT_BUTTON = 1;
constexpr int DEFAULT_BURST_BUTTON = 3;
constexpr int DEFAULT_POWER_UP_BUTTON = 2;

void loadButtonConfig(ButtonConfig* buttons);
void saveButtonConfig(const ButtonConfig* buttons);
