// The headless platform itself: start-up, the clock, closing, input, random
// numbers and the call log.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "fixtures/files.h"
#include "support/guard_lock.h"

namespace {

struct HeadlessFixture : ::testing::Test {
    void SetUp() override { HeadlessReset(); }
    void TearDown() override { HeadlessReset(); }
};

TEST_F(HeadlessFixture, PresentFailsUntilTheKitIsInitialised) {
    EXPECT_EQ(PresentFrame(), -1);
    EXPECT_EQ(HeadlessFramesPresented(), 0);
    EXPECT_EQ(KitStartupError(), nullptr);
    EXPECT_EQ(InitializeKit(), 0);
    EXPECT_EQ(PresentFrame(), 0);
    ShutdownKit();
    EXPECT_EQ(PresentFrame(), -1);
}

TEST_F(HeadlessFixture, AFailedStartLeavesPresentFailingAndAReason) {
    HeadlessFailInitialize(true);
    EXPECT_EQ(InitializeKit(), -1);
    EXPECT_NE(PresentFrame(), 0);
    EXPECT_NE(KitStartupError(), nullptr);
}

using fixtures::lockAsAnotherCopy;
using fs_perms = std::filesystem::perms;

// A fresh headless kit that will take the single-copy guard when started,
// with the game folder at `base`.
void resetGuardedIn(const std::string& base) {
    HeadlessReset();
    HeadlessSetBaseFolder(base);
    HeadlessUseLockFileGuard(true);
}

TEST_F(HeadlessFixture, TheGuardOnTheDataFolderRefusesASecondCopyWhateverThePath) {
    fixtures::TempFolder temp;
    const std::filesystem::path game = temp.path / "game";
    // The same game reached through a link: the same Data folder.
    std::filesystem::create_directories(game);
    std::filesystem::create_directory_symlink(game, temp.path / "link");
    HeadlessSetBaseFolder(game.string());
    HeadlessUseLockFileGuard(true);
    ASSERT_EQ(InitializeKit(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(game / "Data" / "Dat"));
    EXPECT_EQ(HoldsSingleCopyGuard(), 1);
    EXPECT_EQ(lockAsAnotherCopy(temp.path / "link" / "Data" / "Dat"), -1);
    ShutdownKit();
    EXPECT_EQ(HoldsSingleCopyGuard(), 0);

    // Now another copy holds it, reached by the other path.
    const int other = lockAsAnotherCopy(temp.path / "link" / "Data" / "Dat");
    ASSERT_GE(other, 0);
    HeadlessReset();
    HeadlessUseLockFileGuard(true);
    EXPECT_EQ(InitializeKit(), -1);
    ASSERT_NE(KitStartupError(), nullptr);
    EXPECT_NE(std::string(KitStartupError()).find("already running"), std::string::npos) << KitStartupError();
    EXPECT_EQ(HoldsSingleCopyGuard(), 0);
    EXPECT_NE(PresentFrame(), 0);
    close(other);
    EXPECT_EQ(InitializeKit(), 0);
    EXPECT_EQ(HoldsSingleCopyGuard(), 1);
}

TEST_F(HeadlessFixture, WhatLiesInPlaceOfTheDatFolderNeverStopsTheGame) {
    // A plain file, a pipe or a link to nowhere where Dat should be: the
    // game starts, guarded by a lock file in the Data folder itself.
    fixtures::TempFolder temp;
    const std::filesystem::path dat = temp.path / "Data" / "Dat";
    for (int planted = 0; planted < 3; ++planted) {
        SCOPED_TRACE(planted);
        std::filesystem::create_directories(temp.path / "Data");
        std::filesystem::remove_all(dat);
        if (planted == 0) {
            ASSERT_TRUE(fixtures::writeBytes(dat, {1, 2, 3}));
        } else if (planted == 1) {
            ASSERT_EQ(mkfifo(dat.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink(temp.path / "nowhere", dat);
        }
        resetGuardedIn(temp.path.string());
        ASSERT_EQ(InitializeKit(), 0);
        EXPECT_EQ(HoldsSingleCopyGuard(), 1);
        EXPECT_EQ(lockAsAnotherCopy(temp.path / "Data"), -1);
        EXPECT_FALSE(std::filesystem::exists(temp.path / "nowhere"));
    }
}

TEST_F(HeadlessFixture, WhatLiesInPlaceOfTheLockFileIsNeverUsedNorFollowed) {
    // A link (to a file someone wants made), a pipe or a folder where the
    // lock file goes: it stays as it is, and the game starts, guarded by a
    // lock file in the Data folder.
    fixtures::TempFolder temp;
    const std::filesystem::path dat = temp.path / "Data" / "Dat";
    const std::filesystem::path lockFile = dat / fixtures::GUARD_FILE_NAME;
    const std::filesystem::path target = temp.path / "made-through-the-link";
    for (int planted = 0; planted < 3; ++planted) {
        SCOPED_TRACE(planted);
        std::filesystem::remove_all(temp.path / "Data");
        std::filesystem::create_directories(dat);
        if (planted == 0) {
            std::filesystem::create_symlink(target, lockFile);
        } else if (planted == 1) {
            ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(lockFile);
        }
        resetGuardedIn(temp.path.string());
        ASSERT_EQ(InitializeKit(), 0);
        EXPECT_EQ(HoldsSingleCopyGuard(), 1);
        EXPECT_EQ(lockAsAnotherCopy(temp.path / "Data"), -1);
        EXPECT_FALSE(std::filesystem::exists(target));
        const std::filesystem::file_type kept[] = {std::filesystem::file_type::symlink,
                                                   std::filesystem::file_type::fifo,
                                                   std::filesystem::file_type::directory};
        EXPECT_EQ(std::filesystem::symlink_status(lockFile).type(), kept[planted]);
        ShutdownKit();
    }
}

TEST_F(HeadlessFixture, AFileOfThePlayersUnderTheLockFilesNameIsNeverBorrowed) {
    // In a Dat folder anyone may write in, another user puts a file of the
    // player's under the lock file's name and holds a lock on it (any file
    // it can read it can lock). The game starts, guarded by a lock file in
    // the Data folder, and the file keeps its bytes, mode and names.
    struct Case {
        const char* name;
        fs_perms mode;  // of the save
        // Puts the save at `save` under the name `lockFile` too, or instead.
        void (*plant)(const std::filesystem::path& save, const std::filesystem::path& lockFile);
        unsigned links;  // of the planted file afterwards
    };
    const Case cases[] = {
        // A second name for the save: one it cannot hide by its mode.
        {"a hard link to a save of mode 600", fs_perms::owner_read | fs_perms::owner_write,
         [](const std::filesystem::path& save, const std::filesystem::path& lockFile) {
             std::filesystem::create_hard_link(save, lockFile);
         },
         2},
        // The same, with a temporary name of the lock file for a third, as
        // another copy would leave one: that name goes, the save's stays.
        {"a hard link to a save of mode 600, also under a temporary name", fs_perms::owner_read | fs_perms::owner_write,
         [](const std::filesystem::path& save, const std::filesystem::path& lockFile) {
             std::filesystem::create_hard_link(save, lockFile);
             std::filesystem::create_hard_link(save, lockFile.string() + ".tmp5");
         },
         2},
        {"a renamed save", fs_perms::owner_read | fs_perms::owner_write | fs_perms::group_read | fs_perms::others_read,
         [](const std::filesystem::path& save, const std::filesystem::path& lockFile) {
             std::filesystem::rename(save, lockFile);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempFolder temp;
        const std::filesystem::path dat = temp.path / "Data" / "Dat";
        const std::filesystem::path save = dat / "Save.dat";
        const std::filesystem::path lockFile = dat / fixtures::GUARD_FILE_NAME;
        std::filesystem::create_directories(dat);
        const std::vector<uint8_t> bytes(612, 0x2A);
        ASSERT_TRUE(fixtures::writeBytes(save, bytes));
        std::filesystem::permissions(save, c.mode, std::filesystem::perm_options::replace);
        c.plant(save, lockFile);
        const int other = lockAsAnotherCopy(dat);
        ASSERT_GE(other, 0);
        resetGuardedIn(temp.path.string());
        ASSERT_EQ(InitializeKit(), 0) << KitStartupError();
        EXPECT_EQ(HoldsSingleCopyGuard(), 1);
        EXPECT_EQ(lockAsAnotherCopy(temp.path / "Data"), -1);
        struct stat info {};
        ASSERT_EQ(lstat(lockFile.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, static_cast<unsigned>(c.mode));
        EXPECT_EQ(info.st_nlink, c.links);
        EXPECT_EQ(fixtures::readBytes(lockFile), bytes);
        ShutdownKit();
        close(other);
    }
}

// The names in `folder` that begin with the lock file's, in order.
std::vector<std::string> lockFileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(fixtures::GUARD_FILE_NAME, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whether `name` is a temporary name of the lock file: its name, ".tmp" and
// a number.
bool isLockFileTemporary(const std::string& name) {
    const std::string prefix = std::string(fixtures::GUARD_FILE_NAME) + ".tmp";
    return name.size() > prefix.size() && name.rfind(prefix, 0) == 0 &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// The process's file mask for as long as it lives.
struct FileMask {
    mode_t before;
    explicit FileMask(mode_t mask) : before(umask(mask)) {}
    ~FileMask() { umask(before); }
};

TEST_F(HeadlessFixture, TheLockFileGetsItsNameOnlyWholeAndOnlyWhereTheNameIsFree) {
    // What happens between a copy finding no lock file and naming the one it
    // made, on a file system that names it in one step and on one that links
    // it to its name and then removes its temporary name.
    enum class Meanwhile { Nothing, AnotherCopyNamesItsOwn, ItsTemporaryNameIsTidiedAway };
    const std::pair<Meanwhile, const char*> moments[] = {
        {Meanwhile::Nothing, "nothing happens"},
        {Meanwhile::AnotherCopyNamesItsOwn, "another copy names and locks its own"},
        {Meanwhile::ItsTemporaryNameIsTidiedAway, "another copy tidies its temporary name away"},
    };
    for (const bool oneStep : {true, false}) {
        for (const auto& [meanwhile, told] : moments) {
            SCOPED_TRACE(std::string(oneStep ? "in one step, " : "linked, ") + told);
            fixtures::TempFolder temp;
            const std::filesystem::path dat = temp.path / "Data" / "Dat";
            std::filesystem::create_directories(dat);
            resetGuardedIn(temp.path.string());
            HeadlessLackNoReplaceRename(!oneStep);
            std::vector<std::string> before;
            struct stat made {};
            int other = -1;
            struct stat others {};
            HeadlessBeforeNextNaming([&] {
                before = lockFileNamesIn(dat);
                if (before.size() == 1) stat((dat / before[0]).c_str(), &made);
                if (meanwhile == Meanwhile::AnotherCopyNamesItsOwn) {
                    other = lockAsAnotherCopy(dat);
                    if (other >= 0 && fchmod(other, 0600) == 0) fstat(other, &others);
                } else if (meanwhile == Meanwhile::ItsTemporaryNameIsTidiedAway) {
                    for (const std::string& name : before) std::filesystem::remove(dat / name);
                }
            });
            int started = -1;
            {
                // A mask that takes the owner's write bit: a file made under
                // its name would have it 400 until the guard set it.
                const FileMask mask(0277);
                started = InitializeKit();
            }
            // Just before its naming the made file has only its temporary
            // name, and already its mode.
            ASSERT_EQ(before.size(), 1u);
            EXPECT_TRUE(isLockFileTemporary(before[0])) << before[0];
            EXPECT_EQ(made.st_mode & 07777, 0600u);
            EXPECT_EQ(made.st_uid, geteuid());
            // Afterwards the lock file alone, and no temporary name.
            EXPECT_EQ(lockFileNamesIn(dat), std::vector<std::string>{fixtures::GUARD_FILE_NAME});
            EXPECT_FALSE(std::filesystem::exists(temp.path / "Data" / fixtures::GUARD_FILE_NAME));
            const std::filesystem::path lockFile = dat / fixtures::GUARD_FILE_NAME;
            struct stat info {};
            ASSERT_EQ(lstat(lockFile.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0600u);
            EXPECT_EQ(info.st_nlink, 1u);
            const std::vector<HeadlessNamedFile> named = HeadlessNamedFiles();
            if (meanwhile == Meanwhile::AnotherCopyNamesItsOwn) {
                // The other copy's file is used, not replaced: it holds it.
                ASSERT_GE(other, 0);
                EXPECT_EQ(started, -1);
                EXPECT_EQ(info.st_ino, others.st_ino);
                EXPECT_TRUE(named.empty());
                close(other);
            } else {
                EXPECT_EQ(started, 0);
                EXPECT_EQ(HoldsSingleCopyGuard(), 1);
                EXPECT_EQ(lockAsAnotherCopy(dat), -1);
                // The moment its name appeared it was whole.
                ASSERT_EQ(named.size(), oneStep ? 1u : 0u);
                if (oneStep) {
                    EXPECT_EQ(named[0].path, lockFile.string());
                    EXPECT_EQ(named[0].mode, 0600u);
                    EXPECT_EQ(named[0].owner, geteuid());
                    EXPECT_EQ(named[0].links, 1u);
                }
            }
            ShutdownKit();
        }
    }
}

// What another copy starting at the same moment may do in Dat between a
// copy's making of its lock file and the naming of it.
enum class OtherCopy {
    TidiesTemporaryNames,  // removes the plain files under the lock file's temporary names
    NamesAndLocksItsOwn,   // names its own lock file, made whole, and locks it
    LinksItsOwn,           // links its own to the name, its temporary name not yet gone
    LinksAndLocksItsOwn,   // the same, and locks it
};

// Other copies acting in `dat`; what they made and locked stays open until
// they go.
struct OtherCopies {
    std::filesystem::path dat;
    std::vector<int> open;
    struct stat named {};  // the lock file one of them named

    explicit OtherCopies(std::filesystem::path folder) : dat(std::move(folder)) {}

    void act(OtherCopy what) {
        if (what == OtherCopy::TidiesTemporaryNames) {
            for (const std::string& name : lockFileNamesIn(dat)) {
                if (isLockFileTemporary(name)) std::filesystem::remove(dat / name);
            }
            return;
        }
        // Made whole under a temporary name, as the guard makes it.
        const std::string lock = fixtures::GUARD_FILE_NAME;
        const std::filesystem::path temporary = dat / (lock + ".tmp" + std::to_string(open.size() + 1));
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        open.push_back(fd);
        ASSERT_EQ(fchmod(fd, 0600), 0);
        if (what == OtherCopy::NamesAndLocksItsOwn) {
            ASSERT_EQ(renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, (dat / lock).c_str(), RENAME_NOREPLACE), 0);
        } else {
            ASSERT_EQ(link(temporary.c_str(), (dat / lock).c_str()), 0);
        }
        if (what != OtherCopy::LinksItsOwn) {
            ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        ASSERT_EQ(fstat(fd, &named), 0);
    }

    ~OtherCopies() {
        for (const int fd : open) close(fd);
    }
};

TEST_F(HeadlessFixture, CopiesStartingTogetherAllLockTheOneLockFileInDat) {
    // Other copies starting at the same moment act between a copy's making of
    // its lock file and its naming, try after try. Whatever they do, the copy
    // locks the lock file in Dat: its own, or the one another copy named,
    // whatever try it is on, and whatever names that one still has for a
    // moment. Only when its files vanish try after try and none is ever named
    // does it keep its lock file in Data, as where no lock file can be made.
    using enum OtherCopy;
    struct Case {
        const char* name;
        std::vector<OtherCopy> beforeEachNaming;
        bool started;  // otherwise another copy holds the lock
        bool inData;   // the lock file is kept in Data
    };
    const Case cases[] = {
        {"nothing happens", {}, true, false},
        {"its file is tidied away", {TidiesTemporaryNames}, true, false},
        {"another copy names its own", {NamesAndLocksItsOwn}, false, false},
        {"its file is tidied away twice, then another copy names its own",
         {TidiesTemporaryNames, TidiesTemporaryNames, NamesAndLocksItsOwn}, false, false},
        {"another copy links its own and locks it", {LinksAndLocksItsOwn}, false, false},
        {"another copy links its own, not yet locked", {LinksItsOwn}, true, false},
        {"its file is tidied away, then another copy links its own and locks it",
         {TidiesTemporaryNames, LinksAndLocksItsOwn}, false, false},
        {"its file is tidied away twice, then another copy links its own",
         {TidiesTemporaryNames, TidiesTemporaryNames, LinksItsOwn}, true, false},
        {"its file is tidied away three times", {TidiesTemporaryNames, TidiesTemporaryNames, TidiesTemporaryNames},
         true, true},
    };
    for (const bool oneStep : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(oneStep ? "in one step, " : "linked, ") + c.name);
            fixtures::TempFolder temp;
            const std::filesystem::path data = temp.path / "Data";
            const std::filesystem::path dat = data / "Dat";
            std::filesystem::create_directories(dat);
            resetGuardedIn(temp.path.string());
            HeadlessLackNoReplaceRename(!oneStep);
            OtherCopies others{dat};
            for (const OtherCopy what : c.beforeEachNaming) {
                HeadlessBeforeNextNaming([&others, what] { others.act(what); });
            }
            EXPECT_EQ(InitializeKit() == 0, c.started);
            EXPECT_EQ(HoldsSingleCopyGuard(), c.started ? 1 : 0);
            // One lock file, with one name, and no temporary name left.
            const std::filesystem::path folder = c.inData ? data : dat;
            EXPECT_EQ(lockFileNamesIn(folder), std::vector<std::string>{fixtures::GUARD_FILE_NAME});
            EXPECT_EQ(lockFileNamesIn(c.inData ? dat : data), std::vector<std::string>{});
            const std::filesystem::path lockFile = folder / fixtures::GUARD_FILE_NAME;
            struct stat info {};
            ASSERT_EQ(lstat(lockFile.c_str(), &info), 0);
            EXPECT_EQ(info.st_nlink, 1u);
            EXPECT_EQ(info.st_mode & 07777, 0600u);
            if (c.started) {
                EXPECT_EQ(lockAsAnotherCopy(folder), -1);
            } else {
                EXPECT_EQ(info.st_ino, others.named.st_ino);
            }
            ShutdownKit();
        }
    }
}

TEST_F(HeadlessFixture, AnotherCopysLockFileInTheMakingIsLeftAloneUntilOneIsNamed) {
    // Another copy starting at the same moment has made its lock file under
    // a temporary name and not yet named it. A copy starting now leaves that
    // file be while it makes and names its own: tidied away, it would cost
    // the other copy a try. Once the copy holds the lock the temporary name
    // goes, and the other copy finds the lock file named.
    fixtures::TempFolder temp;
    const std::filesystem::path dat = temp.path / "Data" / "Dat";
    std::filesystem::create_directories(dat);
    const std::filesystem::path theirs = dat / (std::string(fixtures::GUARD_FILE_NAME) + ".tmp7");
    ASSERT_TRUE(fixtures::writeBytes(theirs, {}));
    std::filesystem::permissions(theirs, fs_perms::owner_read | fs_perms::owner_write,
                                 std::filesystem::perm_options::replace);
    resetGuardedIn(temp.path.string());
    bool keptAtNaming = false;
    HeadlessBeforeNextNaming([&] { keptAtNaming = std::filesystem::exists(theirs); });
    ASSERT_EQ(InitializeKit(), 0);
    EXPECT_TRUE(keptAtNaming);
    EXPECT_EQ(lockFileNamesIn(dat), std::vector<std::string>{fixtures::GUARD_FILE_NAME});
    ShutdownKit();
}

TEST_F(HeadlessFixture, WhatACopyLeftWhileMakingItsLockFileGoesAtTheNextStart) {
    // A copy that died between making its lock file and naming it, or
    // between linking it to its name and removing the temporary one.
    fixtures::TempFolder temp;
    const std::filesystem::path data = temp.path / "Data";
    const std::filesystem::path dat = data / "Dat";
    const std::filesystem::path lockFile = dat / fixtures::GUARD_FILE_NAME;
    std::filesystem::create_directories(dat);
    const std::string lock = fixtures::GUARD_FILE_NAME;
    const std::vector<std::filesystem::path> leftovers = {
        dat / (lock + ".tmp1734567890123456789"), dat / (lock + ".tmp18446744073709551615"), data / (lock + ".tmp7")};
    for (const std::filesystem::path& leftover : leftovers) {
        ASSERT_TRUE(fixtures::writeBytes(leftover, {}));
        std::filesystem::permissions(leftover, fs_perms::owner_read | fs_perms::owner_write,
                                     std::filesystem::perm_options::replace);
    }
    ASSERT_TRUE(fixtures::writeBytes(lockFile, {}));
    std::filesystem::permissions(lockFile, fs_perms::owner_read | fs_perms::owner_write,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_hard_link(lockFile, dat / (lock + ".tmp42"));
    // Names that only look alike, and what is no plain file.
    const std::vector<std::string> others = {lock + ".tmp", lock + ".tmp12a", lock + ".tmp123456789012345678901",
                                             "Save.dat.tmp5", "xKorvath.lock.tmp5"};
    for (const std::string& name : others) ASSERT_TRUE(fixtures::writeBytes(dat / name, {2}));
    std::filesystem::create_directory(dat / (lock + ".tmp55"));
    ASSERT_TRUE(fixtures::writeBytes(temp.path / "kept", {3}));
    std::filesystem::create_symlink(temp.path / "kept", dat / (lock + ".tmp66"));

    resetGuardedIn(temp.path.string());
    ASSERT_EQ(InitializeKit(), 0);
    EXPECT_EQ(HoldsSingleCopyGuard(), 1);
    // The lock file is the one in Dat again, its second name gone.
    EXPECT_EQ(lockAsAnotherCopy(dat), -1);
    EXPECT_FALSE(std::filesystem::exists(data / lock));
    struct stat info {};
    ASSERT_EQ(lstat(lockFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_FALSE(std::filesystem::exists(dat / (lock + ".tmp42")));
    for (const std::filesystem::path& leftover : leftovers) EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover;
    for (const std::string& name : others) EXPECT_EQ(fixtures::readBytes(dat / name), std::vector<uint8_t>{2}) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dat / (lock + ".tmp55")));
    EXPECT_TRUE(std::filesystem::is_symlink(dat / (lock + ".tmp66")));
    EXPECT_EQ(fixtures::readBytes(temp.path / "kept"), std::vector<uint8_t>{3});
    ShutdownKit();
}

// A process of another user's: a child of the test that drops to `uid`,
// does `act`, tells what it returns, and holds whatever it took until
// `release` closes.
struct AsUser {
    pid_t pid = -1;
    int release = -1;
    std::string said;

    template <class Act>
    bool start(uid_t uid, gid_t gid, Act act) {
        int ready[2], hold[2];
        if (pipe(ready) != 0 || pipe(hold) != 0) return false;
        pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ready[0]);
            close(hold[1]);
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(2);
            const std::string told = act();
            if (write(ready[1], told.data(), told.size()) != static_cast<ssize_t>(told.size())) _exit(3);
            close(ready[1]);
            char end;
            while (read(hold[0], &end, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(hold[0]);
        release = hold[1];
        // What it took is taken once it says so; a child that died says
        // nothing.
        char told[16];
        ssize_t got = -1;
        pollfd sent{ready[0], POLLIN, 0};
        if (pid > 0 && poll(&sent, 1, 60000) == 1) got = read(ready[0], told, sizeof told);
        close(ready[0]);
        if (got > 0) said.assign(told, static_cast<size_t>(got));
        return got > 0;
    }

    ~AsUser() {
        if (release >= 0) close(release);
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
};

// What another local user takes while the game is to start: every lock it
// can get on the way to the data files (the Data and Dat folders, readable
// by all, and the lock file when it can open it), or a lock file of its own
// of mode `madeMode` where it can write one (0: it makes none). One '1' or
// '0' each: Data, Dat, the lock file.
std::string takeEveryLock(const std::filesystem::path& data, mode_t madeMode) {
    const std::filesystem::path dat = data / "Dat";
    const std::filesystem::path lockFile = dat / fixtures::GUARD_FILE_NAME;
    std::string taken = "000";
    const char* folders[] = {data.c_str(), dat.c_str()};
    for (int i = 0; i < 2; ++i) {
        const int fd = open(folders[i], O_RDONLY | O_DIRECTORY);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) taken[i] = '1';
    }
    int fd = open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW);
    if (fd < 0 && madeMode != 0) {
        // The mode exactly, whatever the mask.
        fd = open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CREAT | O_EXCL, madeMode);
        if (fd >= 0 && fchmod(fd, madeMode) != 0) return "no mode";
    }
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) taken[2] = '1';
    return taken;
}

// Whether `user` can reach into `folder` at all: a temporary folder inside a
// private one (TMPDIR in root's home, say) is out of its reach, and then
// nothing can be shown as that user.
bool reaches(const passwd* user, const std::filesystem::path& folder) {
    AsUser probe;
    return probe.start(user->pw_uid, user->pw_gid,
                       [&] { return std::string(access(folder.c_str(), X_OK) == 0 ? "yes" : "no"); }) &&
           probe.said == "yes";
}

// A copy of the game started by the user a child has become, with the game
// folder at `base`: "started" or "refused".
std::string startCopy(const std::string& base) {
    resetGuardedIn(base);
    return InitializeKit() == 0 ? "started" : "refused";
}

TEST_F(HeadlessFixture, NoOtherUserCanKeepTheGameFromStarting) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
    struct Case {
        const char* name;
        // A Dat folder anyone may write in, where the other user makes a
        // lock file of this mode (0: Dat as the game makes it).
        mode_t othersMode;
        const char* held;     // what the other user gets: Data, Dat, the lock file
        const char* guarded;  // where the game's lock file is then
    };
    const Case cases[] = {
        // The game ran before: its lock file is there, the player's alone.
        {"Dat as the game makes it", 0, "110", "Data/Dat"},
        // The other user was first to make a lock file of its own there.
        {"Dat open to all, a lock file all may read", 0644, "111", "Data"},
        // One the guard would have made but for its owner: only the owner
        // check stands in the way.
        {"Dat open to all, a lock file as the guard makes it", 0600, "111", "Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempFolder temp;
        // Folders on the way may be looked into by all, as a home folder may.
        std::filesystem::permissions(temp.path, std::filesystem::perms::all & ~std::filesystem::perms::others_write &
                                                    ~std::filesystem::perms::group_write);
        if (!reaches(nobody, temp.path)) GTEST_SKIP() << "nobody cannot reach " << temp.path;
        const std::filesystem::path data = temp.path / "Data";
        resetGuardedIn(temp.path.string());
        if (c.othersMode != 0) {
            std::filesystem::create_directories(data / "Dat");
            std::filesystem::permissions(data / "Dat", std::filesystem::perms::all);
        } else {
            ASSERT_EQ(InitializeKit(), 0);
            ShutdownKit();
            struct stat info {};
            ASSERT_EQ(stat((data / "Dat" / fixtures::GUARD_FILE_NAME).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u);
        }
        AsUser other;
        ASSERT_TRUE(other.start(nobody->pw_uid, nobody->pw_gid, [&] { return takeEveryLock(data, c.othersMode); }));
        EXPECT_EQ(other.said, c.held);
        if (c.othersMode != 0) {
            // The other user's file in every way but the one the row is for.
            struct stat info {};
            ASSERT_EQ(lstat((data / "Dat" / fixtures::GUARD_FILE_NAME).c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_uid, nobody->pw_uid);
            EXPECT_EQ(info.st_mode & 07777, c.othersMode);
            EXPECT_EQ(info.st_nlink, 1u);
        }

        resetGuardedIn(temp.path.string());
        ASSERT_EQ(InitializeKit(), 0) << KitStartupError();
        EXPECT_EQ(HoldsSingleCopyGuard(), 1);
        // A second copy of the player's is still refused.
        EXPECT_EQ(lockAsAnotherCopy(temp.path / c.guarded), -1);
        ShutdownKit();
    }
}

TEST_F(HeadlessFixture, RootAndThePlayerLockTheSameFileInThePlayersFolder) {
    // The game folder is a player's; root starts the game in it too. Whoever
    // comes first, the lock file in Dat is the player's, and the other copy
    // finds it held.
    if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
    for (const bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst ? "the player first" : "root first");
        fixtures::TempFolder temp;
        std::filesystem::permissions(temp.path, std::filesystem::perms::all & ~std::filesystem::perms::others_write &
                                                    ~std::filesystem::perms::group_write);
        if (!reaches(nobody, temp.path)) GTEST_SKIP() << "nobody cannot reach " << temp.path;
        const std::filesystem::path game = temp.path / "game";
        std::filesystem::create_directories(game / "Data" / "Dat");
        for (const std::filesystem::path& folder : {game, game / "Data", game / "Data" / "Dat"})
            ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        const std::string base = game.string();
        resetGuardedIn(base);
        AsUser player;
        if (playerFirst) {
            ASSERT_TRUE(player.start(nobody->pw_uid, nobody->pw_gid, [&] { return startCopy(base); }));
            EXPECT_EQ(player.said, "started");
            EXPECT_EQ(InitializeKit(), -1);
            EXPECT_EQ(HoldsSingleCopyGuard(), 0);
        } else {
            ASSERT_EQ(InitializeKit(), 0);
            EXPECT_EQ(HoldsSingleCopyGuard(), 1);
            // Already the player's when its name appeared.
            const std::vector<HeadlessNamedFile> named = HeadlessNamedFiles();
            ASSERT_EQ(named.size(), 1u);
            EXPECT_EQ(named[0].owner, nobody->pw_uid);
            EXPECT_EQ(named[0].mode, 0600u);
            ASSERT_TRUE(player.start(nobody->pw_uid, nobody->pw_gid, [&] { return startCopy(base); }));
            EXPECT_EQ(player.said, "refused");
        }
        struct stat info {};
        ASSERT_EQ(stat((game / "Data" / "Dat" / fixtures::GUARD_FILE_NAME).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, nobody->pw_uid);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        ShutdownKit();
    }
}

TEST_F(HeadlessFixture, TheClockMovesOneSixtiethPerFrameAndByEveryWait) {
    InitializeKit();
    for (int i = 0; i < 60; ++i) PresentFrame();
    EXPECT_DOUBLE_EQ(HeadlessClockMs(), 1000.0);
    WaitMilliseconds(300);
    EXPECT_DOUBLE_EQ(HeadlessClockMs(), 1300.0);
    EXPECT_EQ(HeadlessFramesPresented(), 60);
}

TEST_F(HeadlessFixture, PumpMessagesFailsOnceTheWindowIsClosed) {
    InitializeKit();
    EXPECT_EQ(PumpMessages(), 0);
    HeadlessRequestClose();
    EXPECT_EQ(PumpMessages(), -1);
    EXPECT_EQ(PumpMessages(), -1);
    HeadlessReset();
    EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(HeadlessFixture, PresentShowsTheComposedFrameWhole) {
    InitializeKit();
    DrawRectangle(0, 0, 10, 10, 0xFF0000, 1);
    EXPECT_EQ(HeadlessPresentedFrame()[0], 0u);  // not shown before the present
    PresentFrame();
    EXPECT_EQ(HeadlessPresentedFrame()[0], 0xFF0000u);
    ClearDrawTarget();
    EXPECT_EQ(HeadlessPixel(0, 0), 0u);
    EXPECT_EQ(HeadlessPresentedFrame()[0], 0xFF0000u);
}

TEST_F(HeadlessFixture, ScriptedKeysAndJoypadAreRead) {
    unsigned char keys[KIT_KEY_COUNT];
    std::fill(std::begin(keys), std::end(keys), 7);
    HeadlessSetKey(0x1C, true);
    HeadlessSetKey(0xC8, true);
    ReadKeyboardState(keys);
    for (int k = 0; k < KIT_KEY_COUNT; ++k) EXPECT_EQ(keys[k] != 0, k == 0x1C || k == 0xC8) << k;
    HeadlessReleaseAllKeys();
    ReadKeyboardState(keys);
    for (int k = 0; k < KIT_KEY_COUNT; ++k) EXPECT_EQ(keys[k], 0) << k;
    HeadlessSetJoypad(0x1 | 0x40);
    EXPECT_EQ(ReadJoypadState(1), 0x41);
    EXPECT_EQ(ReadJoypadState(2), 0);
    HeadlessReset();
    EXPECT_EQ(ReadJoypadState(1), 0);
}

uint64_t formula(uint32_t drawn, int n) { return (static_cast<uint64_t>(drawn) * (static_cast<uint64_t>(n) + 1)) >> 32; }

TEST_F(HeadlessFixture, RandomUpToFollowsTheMersenneTwisterFormula) {
    HeadlessSeedRandom(20240611u);
    std::mt19937 reference(20240611u);
    const int limits[] = {1, 2, 3, 6, 99, 359, 639, 65535, 2147483647, 0, -5};
    for (int round = 0; round < 50; ++round)
        for (int n : limits) {
            int expected = n <= 0 ? (reference(), 0) : static_cast<int>(formula(reference(), n));
            int got = RandomUpTo(n);
            ASSERT_EQ(got, expected) << "n " << n << " round " << round;
            if (n > 0) {
                EXPECT_GE(got, 0);
                EXPECT_LE(got, n);
            }
        }
}

TEST_F(HeadlessFixture, RandomStartsFromTheDefaultSeedAndQueuedValuesComeFirst) {
    std::mt19937 reference;  // 5489
    EXPECT_EQ(RandomUpTo(1000), static_cast<int>(formula(reference(), 1000)));
    HeadlessQueueRandom(7);
    HeadlessQueueRandom(500);
    EXPECT_EQ(RandomUpTo(3), 7);
    EXPECT_EQ(RandomUpTo(3), 500);
    // The generator carries on where it stood.
    EXPECT_EQ(RandomUpTo(1000), static_cast<int>(formula(reference(), 1000)));
}

TEST_F(HeadlessFixture, TheLogRecordsCallsWithTheirArguments) {
    InitializeKit();
    DrawRectangle(1, 2, 3, 4, 5, 1);  // before the log is on
    HeadlessEnableLog(true);
    DrawRectangle(1, 2, 3, 4, 0x123, 0);
    DrawCircleAt(9, 8, 7, 0x456, 1);
    DrawImageAt(-3, 4, -1, 1);
    StartSound(-1, SOUND_PLAY_BACKGROUND, 1);
    WaitMilliseconds(300);
    ReadJoypadState(1);
    PresentFrame();
    const auto& log = HeadlessCallLog();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0].op, KitOp::DrawRectangle);
    EXPECT_EQ(log[0].e, 0x123);
    EXPECT_EQ(log[0].f, 0);
    EXPECT_EQ(log[1].op, KitOp::DrawCircleAt);
    EXPECT_EQ(log[1].c, 7);
    EXPECT_EQ(log[1].e, 1);
    EXPECT_EQ(log[2].op, KitOp::DrawImageAt);
    EXPECT_EQ(log[2].a, -3);
    EXPECT_EQ(log[2].result, -1);
    EXPECT_EQ(log[3].op, KitOp::StartSound);
    EXPECT_EQ(log[3].b, SOUND_PLAY_BACKGROUND);
    EXPECT_EQ(log[4].op, KitOp::WaitMilliseconds);
    EXPECT_EQ(log[4].a, 300);
    EXPECT_EQ(log[5].op, KitOp::ReadJoypadState);
    EXPECT_EQ(log[6].op, KitOp::PresentFrame);
    HeadlessClearLog();
    EXPECT_TRUE(HeadlessCallLog().empty());
    HeadlessReset();
    ClearDrawTarget();
    EXPECT_TRUE(HeadlessCallLog().empty());
}

}  // namespace
