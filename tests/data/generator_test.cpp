// The generator writes the same bytes every time, so a build's Data folder
// never changes unless the generator does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fixtures/files.h"

namespace fs = std::filesystem;

namespace {

// Maps the relative path of each regular file, written with forward slashes on any platform, to
// its bytes.
std::map<std::string, std::vector<char>> readFolder(const fs::path& data) {
    std::map<std::string, std::vector<char>> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), data).generic_string();
        // rfind at position 0 tests only for a prefix: "Dat/Save.dat" is skipped, but a name that
        // merely contains "Dat/" further in is not.
        if (name.rfind("Dat/", 0) == 0 || name[0] == '.') continue;  // the game's own files, build stamps
        std::ifstream in(entry.path(), std::ios::binary);
        files[name] = std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}

// Runs the generator into `folder`, which then holds a Data folder.
void runGenerator(const fs::path& folder) {
    // Both paths are quoted so that folders with spaces reach the generator as single arguments;
    // EXPECT lets the test go on and report what the run left.
    std::string command = std::string("\"") + KORVATH_DATAGEN + "\" \"" + folder.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(DataGenerator, TwoRunsWriteIdenticalFilesAndMatchTheBuild) {
    fixtures::TempFolder first{"korvath-data-first"};
    fixtures::TempFolder second{"korvath-data-second"};
    runGenerator(first.path);
    runGenerator(second.path);
    auto a = readFolder(first.path / "Data");
    auto b = readFolder(second.path / "Data");
    // The first run must write 66 files, and the second must match it in count before each file is
    // compared by name.
    EXPECT_EQ(a.size(), size_t(46 + 9 + 11));
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
    }
    // Only the fresh run's names are looked up, so extra files in the build's folder do not fail
    // the test.
    auto built = readFolder(fs::path(KORVATH_BINARY_DIR) / "Data");
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(built.count(name)) << name << " missing from the build's Data folder";
        EXPECT_TRUE(bytes == built.at(name)) << name << " in the build differs from a fresh run";
    }
}

TEST(DataGenerator, RefusesAMissingOutputFolderArgument) {
    // No folder argument is given and all output is discarded; the generator must exit with a
    // non-zero status.
    std::string command = std::string("\"") + KORVATH_DATAGEN + "\" > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
