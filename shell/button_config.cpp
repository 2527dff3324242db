#include "shell/button_config.h"

#include "platform/kit.h"
#include "shell/data_file.h"

namespace {

constexpr const char* CONFIG_FILE = "Data/Dat/Config.dat";
constexpr int CONFIG_VALUES = 3;
constexpr int MAX_BUTTON = 9;

// Only 0 (none) and buttons 1 to 9 can be shown and assigned; anything else
// comes from a damaged or hand-edited file and means no button.
int keptButton(int value) {
    return value >= 0 && value <= MAX_BUTTON ? value : 0;
}

}  // namespace

void loadButtonConfig(ButtonConfig* buttons) {
    // A missing file, or the part of a short file that is not there, keeps
    // the defaults.
    int values[CONFIG_VALUES] = {DEFAULT_SHOT_BUTTON, DEFAULT_BURST_BUTTON,
                                 DEFAULT_POWER_UP_BUTTON};
    if (HoldsSingleCopyGuard() != 0) {
        RemoveDataFileLeftovers(CONFIG_FILE);
    }
    readDataRecord(CONFIG_FILE, values, CONFIG_VALUES);
    buttons->shotButton = keptButton(values[0]);
    buttons->burstButton = keptButton(values[1]);
    buttons->powerUpButton = keptButton(values[2]);
}

void saveButtonConfig(const ButtonConfig* buttons) {
    const int values[CONFIG_VALUES] = {buttons->shotButton, buttons->burstButton,
                                       buttons->powerUpButton};
    writeDataRecord(CONFIG_FILE, values, CONFIG_VALUES);
}
