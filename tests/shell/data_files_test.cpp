// The button file and the high-score file: what start-up reads and writes,
// and how a finished game enters the tables.
#include "shell_support.h"

#include "play/play_state.h"
#include "shell/button_config.h"
#include "shell/high_scores.h"
#include "support/guard_lock.h"

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <numeric>

namespace shelltest {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

int entriesIn(const fs::path& dir) {
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) {
        ++entries;
    }
    return entries;
}

struct ConfigCase {
    const char* name;
    std::optional<Bytes> file;  // nullopt: no file and no Data/Dat folder
    ButtonConfig expected;
};

// A table row prints as its name, not as a dump of its bytes.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }

class ConfigFileTest : public ShellTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigFileTest, StartUpReadsTheFileAndWritesBackTheTwelveBytes) {
    const ConfigCase& c = GetParam();
    if (c.file) {
        writeBytes(configFile(), *c.file);
    }
    start();
    EXPECT_EQ(game->buttonConfig.shotButton, c.expected.shotButton);
    EXPECT_EQ(game->buttonConfig.burstButton, c.expected.burstButton);
    EXPECT_EQ(game->buttonConfig.powerUpButton, c.expected.powerUpButton);
    EXPECT_EQ(readBytes(configFile()),
              littleEndian({c.expected.shotButton, c.expected.burstButton, c.expected.powerUpButton}));
    // The rewrite leaves nothing else behind in the folder.
    EXPECT_EQ(entriesIn(dataPath("Dat")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileTest,
    ::testing::Values(
        ConfigCase{"Missing", std::nullopt, {1, 3, 2}},
        ConfigCase{"Empty", Bytes{}, {1, 3, 2}},
        ConfigCase{"Exact", littleEndian({4, 9, 0}), {4, 9, 0}},
        ConfigCase{"Long", concat(littleEndian({7, 8, 5}), {0xAA, 0xBB, 0xCC, 0xDD}), {7, 8, 5}},
        // Seven bytes: the shot value whole, the burst value cut short.
        ConfigCase{"ShortCutValue", concat(littleEndian({5}), {0x06, 0x00, 0x00}), {5, 3, 2}},
        ConfigCase{"ShortTwoValues", littleEndian({6, 7}), {6, 7, 2}},
        ConfigCase{"OutOfRange", littleEndian({10, -1, 0x7FFFFFFF}), {0, 0, 0}},
        ConfigCase{"MixedRange", littleEndian({9, 12, 0}), {9, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, ConfigSaveReplacesALongerFileWithExactlyTheRecord) {
    writeBytes(configFile(), Bytes(40, 0x55));
    const ButtonConfig buttons{2, 0, 9};
    saveButtonConfig(&buttons);
    EXPECT_EQ(readBytes(configFile()), littleEndian({2, 0, 9}));
}

// Where the saves go, as a row of the table leaves it before the start.
struct SaveFailureCase {
    const char* name;
    const char* reason;  // as the system words it
    bool failFlushes;
    // Lays the row's files in the game's folder, and checks afterwards that
    // they are as they were.
    void (*plant)(const fs::path& game);
    void (*unchanged)(const fs::path& game);
};

// The lines that tell of a failed save, in order.
std::vector<std::string> saveReports() {
    std::vector<std::string> lines;
    for (const std::string& line : HeadlessReports()) {
        if (line.rfind("cannot save ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailureTest : public ShellTest, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(SaveFailureTest, AFailedSaveIsToldInOneLineAndTheGameCarriesOn) {
    const SaveFailureCase& c = GetParam();
    fs::create_directories(folder / "Data");
    c.plant(folder);
    HeadlessFailFlushes(c.failFlushes);
    start();
    // The button file written at start-up fails, and says so.
    std::vector<std::string> lines = saveReports();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "cannot save " + configFile().string() + ": " + c.reason);

    PlayState play{};
    play.score = 500;
    recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
    EXPECT_EQ(game->highScoreTable.scoreTables[1][0], 500);
    lines = saveReports();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "cannot save " + saveFile().string() + ": " + c.reason);
    EXPECT_EQ(frame(), 0);

    // Whatever was there stays as it was.
    c.unchanged(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailureTest,
    ::testing::Values(
        SaveFailureCase{"DataIsAPlainFile", "Not a directory", false,
                        [](const fs::path& game) {
                            fs::remove_all(game / "Data");
                            writeBytes(game / "Data", Bytes{1, 2, 3});
                        },
                        [](const fs::path& game) { EXPECT_EQ(readBytes(game / "Data"), (Bytes{1, 2, 3})); }},
        SaveFailureCase{"DatIsALinkToNowhere", "No such file or directory", false,
                        [](const fs::path& game) { fs::create_symlink(game / "nowhere", game / "Data/Dat"); },
                        [](const fs::path& game) {
                            EXPECT_TRUE(fs::is_symlink(game / "Data/Dat"));
                            EXPECT_FALSE(fs::exists(game / "nowhere"));
                        }},
        SaveFailureCase{"DatIsAPipe", "Not a directory", false,
                        [](const fs::path& game) { ASSERT_EQ(mkfifo((game / "Data/Dat").c_str(), 0600), 0); },
                        [](const fs::path& game) { EXPECT_TRUE(fs::is_fifo(game / "Data/Dat")); }},
        SaveFailureCase{"TheFlushFails", "Input/output error", true,
                        [](const fs::path& game) {
                            writeBytes(game / "Data/Dat/Save.dat", littleEndian({900}));
                            writeBytes(game / "Data/Dat/Config.dat", littleEndian({4, 5, 6}));
                        },
                        [](const fs::path& game) {
                            EXPECT_EQ(readBytes(game / "Data/Dat/Save.dat"), littleEndian({900}));
                            EXPECT_EQ(readBytes(game / "Data/Dat/Config.dat"), littleEndian({4, 5, 6}));
                            EXPECT_EQ(entriesIn(game / "Data/Dat"), 2);
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads what a child process writes to `fd` until it closes it, or until a
// minute has passed; the text read.
std::string readChildOutput(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[512];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// Runs `act` in a child process once `setUp` has set the child up (false:
// it could not), and returns the text `act` returns there.
template <class SetUp, class Act>
std::string inAChild(SetUp setUp, Act act) {
    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(out[0]);
        if (!setUp()) _exit(2);
        const std::string text = act();
        _exit(write(out[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 3);
    }
    close(out[1]);
    const std::string got = readChildOutput(out[0]);
    close(out[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return got;
}

TEST_F(ShellTest, ASaveInAFolderThePlayerMayNotWriteInIsToldInOneLine) {
    writeBytes(saveFile(), littleEndian({900}));
    writeBytes(configFile(), littleEndian({4, 5, 6}));
    // Start-up and a finished game: what was reported, and the score in force.
    const auto playAGame = [this] {
        std::string text;
        if (gameStartup(game.get()) == 0) {
            PlayState play{};
            play.score = 500;
            recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
            for (const std::string& line : saveReports()) {
                text += line + "\n";
            }
            text += std::to_string(game->highScoreTable.scoreTables[1][0]);
        }
        return text;
    };
    std::string got;
    if (geteuid() != 0) {
        fs::permissions(dataPath("Dat"), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        got = playAGame();
        fs::permissions(dataPath("Dat"), fs::perms::owner_all, fs::perm_options::replace);
    } else {
        // No permission stops root: the player is another user, and the
        // folders are root's, open to all to read.
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        got = inAChild(
            [&] { return setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0; },
            playAGame);
    }
    EXPECT_EQ(got, "cannot save " + configFile().string() + ": Permission denied\n" + "cannot save " +
                       saveFile().string() + ": Permission denied\n500");
    EXPECT_EQ(readBytes(saveFile()), littleEndian({900}));
    EXPECT_EQ(readBytes(configFile()), littleEndian({4, 5, 6}));
    EXPECT_EQ(entriesIn(dataPath("Dat")), 2);
}

// A save's fresh file beside `file`: its name, ".tmp" and a number.
bool isFreshFileOf(const std::string& path, const fs::path& file) {
    const std::string prefix = file.string() + ".tmp";
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
           path.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

TEST_F(ShellTest, ASaveIsOnTheDiskBeforeItReplacesTheFileAndTheFolderAfter) {
    writeBytes(saveFile(), littleEndian({900}));
    start();
    // Start-up wrote the button file: its fresh file flushed, then its folder.
    const std::vector<std::string> atStart = HeadlessFlushedPaths();
    ASSERT_EQ(atStart.size(), 2u);
    EXPECT_TRUE(isFreshFileOf(atStart[0], configFile())) << atStart[0];
    EXPECT_EQ(fs::path(atStart[1]), dataPath("Dat"));

    PlayState play{};
    play.score = 950;
    recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
    std::vector<int> expected(153, 0);
    expected[0] = 900;
    expected[51] = 950;
    EXPECT_EQ(readBytes(saveFile()), littleEndian(expected));
    const std::vector<std::string> flushed = HeadlessFlushedPaths();
    ASSERT_EQ(flushed.size(), 4u);
    EXPECT_TRUE(isFreshFileOf(flushed[2], saveFile())) << flushed[2];
    EXPECT_EQ(fs::path(flushed[3]), dataPath("Dat"));
}

TEST_F(ShellTest, ASaveWhoseFlushFailsLeavesTheOldFileWhole) {
    writeBytes(saveFile(), littleEndian({900}));
    writeBytes(configFile(), littleEndian({4, 5, 6}));
    start();
    HeadlessFailFlushes(true);
    PlayState play{};
    play.score = 950;
    recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
    const ButtonConfig buttons{2, 0, 9};
    saveButtonConfig(&buttons);
    // The data was never on the disk: neither file is replaced, nothing is
    // left beside them, and the game goes on with what it has.
    EXPECT_EQ(readBytes(saveFile()), littleEndian({900}));
    EXPECT_EQ(readBytes(configFile()), littleEndian({4, 5, 6}));
    EXPECT_EQ(entriesIn(dataPath("Dat")), 2);
    EXPECT_EQ(game->highScoreTable.scoreTables[1][0], 950);
}

// The whole high-score file after 950 has entered the normal table of a
// file that held 900 in the easy one, and that file.
std::vector<int> scoresWith950() {
    std::vector<int> expected(153, 0);
    expected[0] = 900;
    expected[51] = 950;
    return expected;
}

TEST_F(ShellTest, ASaveOnADiskThatTakesWritesPiecemealIsWrittenWhole) {
    writeBytes(saveFile(), littleEndian({900}));
    start();
    // Every write is first interrupted by a signal, then takes five bytes.
    HeadlessSplitWrites(5);
    PlayState play{};
    play.score = 950;
    recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
    EXPECT_EQ(readBytes(saveFile()), littleEndian(scoresWith950()));
    EXPECT_EQ(saveReports(), std::vector<std::string>{});
    EXPECT_EQ(entriesIn(dataPath("Dat")), 2);
}

TEST_F(ShellTest, ASaveCutShortByTheDiskFailsAndLeavesTheOldFileWhole) {
    // A full table: 612 bytes, all the system lets this process write of a
    // file is 100 (as a nearly full disk would take part of a write).
    std::vector<int> old(153);
    std::iota(old.begin(), old.end(), 1000);
    std::reverse(old.begin(), old.end());
    for (int t = 0; t < 3; ++t) old[t * 51 + 50] = 0;
    writeBytes(saveFile(), littleEndian(old));
    start();
    const std::string got = inAChild(
        [] {
            // Past the limit a write fails with EFBIG instead of ending the
            // process.
            const rlimit limit{100, 100};
            return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] {
            PlayState play{};
            play.score = 5000;
            recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
            std::string text;
            for (const std::string& line : saveReports()) {
                text += line + "\n";
            }
            return text;
        });
    EXPECT_EQ(got, "cannot save " + saveFile().string() + ": File too large\n");
    EXPECT_EQ(readBytes(saveFile()), littleEndian(old));
    EXPECT_EQ(entriesIn(dataPath("Dat")), 2);
}

std::vector<int> allScores(const HighScoreTable& table) {
    return std::vector<int>(&table.scoreTables[0][0],
                            &table.scoreTables[0][0] + HIGH_SCORE_TABLES * HIGH_SCORE_ENTRIES);
}

TEST_F(ShellTest, LeftoverTemporaryFilesOfTheGameGoAtStartAndNothingElse) {
    // What cut-short saves leave: the file's name, ".tmp" and the writer's number.
    const std::vector<std::string> leftovers = {"Config.dat.tmp1734567890123456789", "Save.dat.tmp7",
                                                "Save.dat.tmp18446744073709551615"};
    // Names that only look alike, and what is not a plain file.
    const std::vector<std::string> others = {"Config.dat.tmp",        "Config.dat.tmp12a",
                                             "Config.dat.tmp-1",      "Config.dat.tmp123456789012345678901",
                                             "Save.dat.tmp 5",        "Other.dat.tmp5",
                                             "xSave.dat.tmp5",        "Save.dat.bak",
                                             "Config.dat.TMP5"};
    for (const std::string& name : leftovers) {
        writeBytes(dataPath("Dat/" + name), Bytes{1});
    }
    for (const std::string& name : others) {
        writeBytes(dataPath("Dat/" + name), Bytes{2});
    }
    fs::create_directory(dataPath("Dat/Config.dat.tmp55"));
    writeBytes(folder / "kept", Bytes{3});
    fs::create_symlink(folder / "kept", dataPath("Dat/Save.dat.tmp66"));
    writeBytes(saveFile(), littleEndian({500}));
    start();
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(fs::exists(dataPath("Dat/" + name))) << name;
    }
    for (const std::string& name : others) {
        EXPECT_EQ(readBytes(dataPath("Dat/" + name)), Bytes{2}) << name;
    }
    EXPECT_TRUE(fs::is_directory(dataPath("Dat/Config.dat.tmp55")));
    EXPECT_TRUE(fs::is_symlink(dataPath("Dat/Save.dat.tmp66")));
    EXPECT_EQ(readBytes(folder / "kept"), Bytes{3});
    EXPECT_EQ(game->highScoreTable.scoreTables[0][0], 500);
}

using fixtures::lockAsAnotherCopy;

TEST_F(ShellTest, ACopyRefusedByTheGuardTouchesNoFile) {
    // A cut-short save of the copy that runs, and its button file.
    writeBytes(dataPath("Dat/Config.dat.tmp12"), Bytes{1});
    writeBytes(configFile(), littleEndian({4, 5, 6}));
    const int other = lockAsAnotherCopy(dataPath("Dat"));
    ASSERT_GE(other, 0);
    HeadlessUseLockFileGuard(true);
    HeadlessEnableLog(true);
    EXPECT_NE(gameStartup(game.get()), 0);
    close(other);
    for (const KitCall& call : HeadlessCallLog()) {
        EXPECT_NE(call.op, KitOp::LoadImageFile);
        EXPECT_NE(call.op, KitOp::LoadSoundFile);
    }
    EXPECT_TRUE(fs::exists(dataPath("Dat/Config.dat.tmp12")));
    EXPECT_EQ(readBytes(configFile()), littleEndian({4, 5, 6}));
    // Beside them only the other copy's lock file.
    EXPECT_EQ(entriesIn(dataPath("Dat")), 3);
}

TEST_F(ShellTest, DataFilesThatAreNoPlainFilesCountAsMissingAndAreReported) {
    // Named pipes nobody writes to would hold the start for good.
    fs::create_directories(dataPath("Dat"));
    ASSERT_EQ(mkfifo(configFile().c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(saveFile().c_str(), 0600), 0);
    start();
    EXPECT_EQ(game->buttonConfig.shotButton, 1);
    EXPECT_EQ(game->buttonConfig.burstButton, 3);
    EXPECT_EQ(game->buttonConfig.powerUpButton, 2);
    EXPECT_EQ(allScores(game->highScoreTable), std::vector<int>(153, 0));
    int reported = 0;
    for (const std::string& line : HeadlessReports()) {
        if (line.find("Dat/") == std::string::npos) {
            continue;
        }
        ++reported;
        EXPECT_NE(line.find("not a regular file"), std::string::npos) << line;
    }
    EXPECT_EQ(reported, 2);
    // The button file is written as at every start, in place of the pipe.
    EXPECT_EQ(readBytes(configFile()), littleEndian({1, 3, 2}));
}

TEST_F(ShellTest, EveryPictureAndSoundMissingIsReportedOnceAndTheDataFilesAreNot) {
    // No Data folder at all: the game carries on, and tells why it is dark.
    HeadlessEnableLog(true);
    ASSERT_EQ(gameStartup(game.get()), 0);
    std::vector<std::string> expected;
    for (const KitCall& call : HeadlessCallLog()) {
        if (call.op == KitOp::LoadImageFile || call.op == KitOp::LoadImageCells ||
            call.op == KitOp::LoadSoundFile) {
            expected.push_back("cannot load " + (folder / call.text).string() + ": no such file");
        }
    }
    EXPECT_GT(expected.size(), 40u);
    EXPECT_EQ(HeadlessReports(), expected);
}

TEST_F(ShellTest, HighScoreFileMissingGivesEmptyTablesAndIsNotWrittenAtStartUp) {
    start();
    EXPECT_EQ(allScores(game->highScoreTable), std::vector<int>(153, 0));
    EXPECT_EQ(game->highScoreTable.viewedTable, 2);
    EXPECT_FALSE(fs::exists(saveFile()));
}

struct SaveLoadCase {
    const char* name;
    int byteCount;  // bytes of the pattern file given to start-up
    int valuesKept; // leading values taken from it; the rest are 0
};

void PrintTo(const SaveLoadCase& c, std::ostream* os) { *os << c.name; }

class SaveLoadTest : public ShellTest, public ::testing::WithParamInterface<SaveLoadCase> {};

TEST_P(SaveLoadTest, StartUpReadsTheLeadingWholeValues) {
    const SaveLoadCase& c = GetParam();
    // Every value distinct, with bytes 0x0A and 0x1A among them, so any
    // translation or shift shows. Each table is in rank order with its last
    // entry 0, as the game writes it (a negative score cannot stay in a
    // table: it ranks below the empty last entry).
    std::vector<int> pattern(200);
    for (int i = 0; i < 200; ++i) {
        pattern[i] = i % 51 == 50 ? 0 : 0x0A1A0000 - i * 0x0101;
    }
    Bytes file = littleEndian(pattern);
    file.resize(static_cast<size_t>(c.byteCount));
    writeBytes(saveFile(), file);
    start();
    const std::vector<int> loaded = allScores(game->highScoreTable);
    for (int i = 0; i < 153; ++i) {
        EXPECT_EQ(loaded[i], i < c.valuesKept ? pattern[i] : 0) << "value " << i;
    }
    // Start-up leaves the file alone.
    EXPECT_EQ(readBytes(saveFile())->size(), static_cast<size_t>(c.byteCount));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveLoadTest,
                         ::testing::Values(SaveLoadCase{"Exact", 612, 153},
                                           SaveLoadCase{"Long", 800, 153},
                                           SaveLoadCase{"ShortMidValue", 302, 75},
                                           SaveLoadCase{"Empty", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, DamagedTablesAreRankedWithAnEmptyLastEntryWhenRead) {
    // Each table out of order, with a score in its last entry.
    std::vector<int> file(153, 0);
    for (int t = 0; t < 3; ++t) {
        file[t * 51 + 0] = 10 + t;
        file[t * 51 + 1] = 0;
        file[t * 51 + 2] = 300 + t;
        file[t * 51 + 3] = -5;
        file[t * 51 + 4] = 20 + t;
        file[t * 51 + 50] = 5 + t;  // the smallest score: it goes
    }
    writeBytes(saveFile(), littleEndian(file));
    start();
    std::vector<int> ranked(153, 0);
    for (int t = 0; t < 3; ++t) {
        ranked[t * 51 + 0] = 300 + t;
        ranked[t * 51 + 1] = 20 + t;
        ranked[t * 51 + 2] = 10 + t;
        ranked[t * 51 + 3] = 5 + t;
        // Then the zeros; the negative score sank to the last entry, cleared.
    }
    EXPECT_EQ(allScores(game->highScoreTable), ranked);

    // A game in one table writes all three back ranked.
    PlayState play{};
    play.score = 15;
    game->sceneControl.difficulty = 2;
    recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
    ranked.insert(ranked.begin() + 51 + 2, 15);
    ranked.erase(ranked.begin() + 51 + 50);
    EXPECT_EQ(readBytes(saveFile()), littleEndian(ranked));
}

TEST_F(ShellTest, ShortHighScoreFileIsWrittenInFullAtTheNextRecording) {
    writeBytes(saveFile(), littleEndian({900, 800}));
    start();
    PlayState play{};
    play.score = 850;
    game->sceneControl.difficulty = 1;
    recordHighScore(&play, &game->highScoreTable, &game->sceneControl);
    std::vector<int> expected(153, 0);
    expected[0] = 900;
    expected[1] = 850;
    expected[2] = 800;
    EXPECT_EQ(readBytes(saveFile()), littleEndian(expected));
}

struct RecordCase {
    const char* name;
    int difficulty;
    int score;
    std::vector<int> before;  // leading entries of the table; the rest 0
    std::vector<int> after;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordHighScoreTest : public ShellTest, public ::testing::WithParamInterface<RecordCase> {};

// Tables other than the difficulty's own hold marker values that must stay.
TEST_P(RecordHighScoreTest, EntersTheScoreAndRewritesTheFile) {
    const RecordCase& c = GetParam();
    HighScoreTable table{};
    table.viewedTable = 2;
    for (int t = 0; t < HIGH_SCORE_TABLES; ++t) {
        for (int e = 0; e < HIGH_SCORE_ENTRIES - 1; ++e) {
            table.scoreTables[t][e] = 1000 * (t + 1) + (49 - e);
        }
    }
    const int row = c.difficulty - 1;
    const bool validRow = row >= 0 && row < HIGH_SCORE_TABLES;
    if (validRow) {
        for (int e = 0; e < HIGH_SCORE_ENTRIES - 1; ++e) {
            table.scoreTables[row][e] = e < static_cast<int>(c.before.size()) ? c.before[e] : 0;
        }
    }
    HighScoreTable expected = table;
    if (validRow) {
        for (int e = 0; e < HIGH_SCORE_ENTRIES; ++e) {
            expected.scoreTables[row][e] = e < static_cast<int>(c.after.size()) ? c.after[e] : 0;
        }
    }
    PlayState play{};
    play.score = c.score;
    SceneControl scene{SCENE_PLAY, c.difficulty, 0};

    recordHighScore(&play, &table, &scene);

    EXPECT_EQ(allScores(table), allScores(expected));
    EXPECT_EQ(table.viewedTable, 2);
    EXPECT_EQ(readBytes(saveFile()), littleEndian(allScores(expected)));
    EXPECT_EQ(entriesIn(dataPath("Dat")), 1);
}

std::vector<int> fullTable(int top) {
    std::vector<int> values(50);
    for (int i = 0; i < 50; ++i) {
        values[i] = top - 10 * i;
    }
    return values;
}

std::vector<int> withInserted(std::vector<int> values, int at, int score) {
    values.insert(values.begin() + at, score);
    values.resize(50);
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordHighScoreTest,
    ::testing::Values(
        RecordCase{"IntoEmptyEasy", 1, 1234, {}, {1234}},
        RecordCase{"ZeroOnEmptyNormal", 2, 0, {}, {}},
        RecordCase{"MiddleOfHard", 3, 45, {90, 70, 50, 30, 10}, {90, 70, 50, 45, 30, 10}},
        RecordCase{"TopOfFullTable", 2, 999999, fullTable(1000), withInserted(fullTable(1000), 0, 999999)},
        RecordCase{"PushesOutTheLast", 2, 515, fullTable(1000), withInserted(fullTable(1000), 49, 515)},
        RecordCase{"EqualToTheLastLeavesItUnchanged", 1, 510, fullTable(1000), fullTable(1000)},
        RecordCase{"BelowTheLastLeavesItUnchanged", 3, 3, fullTable(1000), fullTable(1000)},
        RecordCase{"BytesTenAndTwentySix", 1, 26, {10}, {26, 10}},
        RecordCase{"HandEditedOrderIsSorted", 2, 5, {3, 9, -4, 7}, {9, 7, 5, 3}},
        RecordCase{"NegativeScoreGoesBelowZeros", 2, -8, {4}, {4}},
        RecordCase{"UnknownDifficultyChangesNoTable", 0, 777, {}, {}},
        RecordCase{"DifficultyFourChangesNoTable", 4, 777, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelltest
