// The map tool checks the stage descriptions with its own copy of the
// tile-code classes (tools/mapgen/mapkit.py); it must read every code 0 to
// 255 as the game's table does, or a stage could pass its checks and play
// differently.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/tile_classes.h"
#include "fixtures/files.h"

namespace {

// The map tool's reading of every code, one line each:
// code, target, pair left, building top-left, scoring, class name.
const char* const MAPKIT_CLASSES = R"(
import sys
sys.path.insert(0, sys.argv[1])
import mapkit
for code in range(256):
    print(code, int(mapkit.is_target(code)), int(mapkit.is_pair_left(code)),
          int(mapkit.is_building_top_left(code)), int(mapkit.is_scoring_cell(code)),
          mapkit.tile_class(code))
)";

struct ToolRun {
    bool finished = false;
    int status = -1;
    std::string output;
};

// Runs python3 on the script with its output in a file, waiting at most
// `deadline` for it to end; a run past the deadline is killed.
ToolRun runPython(const std::string& script, const std::string& argument, std::chrono::seconds deadline) {
    fixtures::TempFolder folder{"korvath-mapkit"};
    const std::string outputPath = folder.file("classes.txt");
    ToolRun run;
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int none = open("/dev/null", O_RDONLY);
        if (out < 0 || none < 0) _exit(126);
        dup2(none, 0);
        dup2(out, 1);
        execl(KORVATH_PYTHON, KORVATH_PYTHON, "-c", script.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return run;
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (true) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.finished = true;
            run.status = status;
            break;
        }
        if (std::chrono::steady_clock::now() >= until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream file(outputPath);
    std::stringstream text;
    text << file.rdbuf();
    run.output = text.str();
    return run;
}

// The map tool's name of each class of the game's table; it names a pair
// and a building as one class whichever cell.
const char* mapkitName(TileClassId id) {
    switch (id) {
        case TILE_CLASS_LIGHT: return "light";
        case TILE_CLASS_STURDY: return "sturdy";
        case TILE_CLASS_PAIR_LEFT:
        case TILE_CLASS_PAIR_RIGHT: return "pair";
        case TILE_CLASS_ARMOURED: return "armoured";
        case TILE_CLASS_BUILDING:
        case TILE_CLASS_BUILDING_CELL: return "building";
        case TILE_CLASS_ITEM_CARRIER: return "carrier";
        case TILE_CLASS_TURNED_PANEL: return "turned";
        case TILE_CLASS_PANEL: return "panel";
        case TILE_CLASS_HEAVY: return "heavy";
        case TILE_CLASS_HEAVY_WRECK: return "heavy wreck";
        default: return "terrain";
    }
}

TEST(TileClasses, TheMapToolReadsEveryCodeAsTheGameDoes) {
    const ToolRun run = runPython(MAPKIT_CLASSES, KORVATH_SOURCE_DIR "/tools/mapgen", std::chrono::seconds(120));
    ASSERT_TRUE(run.finished) << "python3 did not end within its deadline";
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "python3 failed: status " << run.status;

    std::istringstream lines(run.output);
    std::string line;
    int code = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int lineCode = -1, target = -1, pairLeft = -1, buildingTopLeft = -1, scoring = -1;
        std::string name;
        fields >> lineCode >> target >> pairLeft >> buildingTopLeft >> scoring >> std::ws;
        std::getline(fields, name);
        ASSERT_EQ(lineCode, code) << line;

        const TileClassId id = tileClassOf(code);
        const TileClass& kind = TILE_CLASSES[id];
        EXPECT_EQ(name, mapkitName(id)) << "code " << code;
        EXPECT_EQ(target, kind.target) << "code " << code;
        EXPECT_EQ(pairLeft, id == TILE_CLASS_PAIR_LEFT ? 1 : 0) << "code " << code;
        EXPECT_EQ(buildingTopLeft, id == TILE_CLASS_BUILDING ? 1 : 0) << "code " << code;
        // The tool counts a pair at its left cell; in play either cell's
        // last hit counts the pair once.
        EXPECT_EQ(scoring, kind.counts == 1 && id != TILE_CLASS_PAIR_RIGHT ? 1 : 0) << "code " << code;
        ++code;
    }
    EXPECT_EQ(code, TILE_CODES);
}

}  // namespace
