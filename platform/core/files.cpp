// Opening and saving data files, telling the player about the ones that
// fail, and the single-copy guard: a lock file in the folder they are
// written to.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/core.h"

std::FILE* coreOpenRegularFile(const std::string& path, const char** problem) {
    const char* ignored = nullptr;
    if (problem == nullptr) problem = &ignored;
    *problem = nullptr;
    // Opened without waiting: a named pipe with no writer would otherwise
    // hold the game for good. Only a plain file is then read.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) *problem = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = "not a regular file";
        close(fd);
        return nullptr;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        *problem = std::strerror(errno);
        close(fd);
    }
    return file;
}

void coreReportLoadFailure(const std::string& path, const char* why) {
    platformReport("cannot load " + path + ": " + (why != nullptr ? why : "no such file"));
}

std::FILE* OpenDataFile(const char* path, const char** problem) {
    if (path == nullptr) {
        if (problem != nullptr) *problem = nullptr;
        return nullptr;
    }
    return coreOpenRegularFile(ResolveDataPath(path), problem);
}

void ReportDataProblem(const char* path, const char* problem) {
    if (path != nullptr) coreReportLoadFailure(ResolveDataPath(path), problem);
}

void ReportSaveProblem(const char* path, const char* problem) {
    if (path == nullptr) return;
    platformReport("cannot save " + ResolveDataPath(path) + ": " + (problem != nullptr ? problem : "unknown reason"));
}

namespace {

// The fresh file of a save beside `target`: the file's name, ".tmp" and a
// decimal tag. The tag is the wall clock in nanoseconds times 1024 plus a
// sequence number below 1024, in 64 bits: the product wraps round, so only
// the clock's low 54 bits count (about 208 days). Writes of one run differ
// in the sequence number; two runs pick the same name only when their
// clocks agree to the nanosecond modulo those 208 days and their sequence
// numbers agree too.
constexpr const char* TEMPORARY_MARK = ".tmp";
constexpr size_t MAX_TAG_DIGITS = 20;  // a 64-bit tag

std::string temporaryPathBeside(const std::string& target) {
    static std::atomic<unsigned> sequence{0};
    const uint64_t tag =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) * 1024u +
        (sequence.fetch_add(1) % 1024u);
    return target + TEMPORARY_MARK + std::to_string(tag);
}

// Whether `name` is one temporaryPathBeside gives a file named `file`.
bool isTemporaryNameOf(const std::string& name, const std::string& file) {
    const std::string prefix = file + TEMPORARY_MARK;
    if (name.size() <= prefix.size() || name.size() > prefix.size() + MAX_TAG_DIGITS ||
        name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// The folder of the file at `target`, a resolved path.
std::string folderOf(const std::string& target) {
    const size_t slash = target.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = platformWrite(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Writes the fresh file whole and flushes it; false with errno set, and
// then nothing of it is left.
bool writeFlushedFile(const std::string& path, const unsigned char* bytes, size_t size) {
    // A fresh name of its own: never an older file, nor a link planted there.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes, size) && platformFlush(fd, path) == 0;
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(path.c_str());
        errno = error;
    }
    return ok;
}

// Flushes the folder's list of names, so that a rename in it lasts. A file
// system that cannot flush a folder says so with EINVAL: nothing to do.
bool flushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = platformFlush(fd, folder) == 0 || errno == EINVAL;
    const int error = errno;
    close(fd);
    errno = error;
    return ok;
}

// Removes the plain files named as temporaryPathBeside names the fresh
// files of `file` in `folder`, and nothing else.
void removeTemporariesOf(const std::string& folder, const std::string& file) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (!isTemporaryNameOf(entry->path().filename().string(), file)) continue;
        // Only a plain file, as the writer makes it: never a folder, nor a
        // link (or whatever it points at) that only looks like one.
        std::error_code statusError;
        if (entry->symlink_status(statusError).type() != std::filesystem::file_type::regular) continue;
        std::filesystem::remove(entry->path(), statusError);
    }
}

}  // namespace

int WriteDataFile(const char* path, const void* bytes, size_t size, const char** problem) {
    const char* ignored = nullptr;
    if (problem == nullptr) problem = &ignored;
    *problem = nullptr;
    if (path == nullptr || (bytes == nullptr && size > 0)) {
        *problem = std::strerror(EINVAL);
        return -1;
    }
    const std::string target = ResolveDataPath(path);
    const std::string folder = folderOf(target);
    std::error_code ignoredError;
    std::filesystem::create_directories(folder, ignoredError);
    const std::string temporary = temporaryPathBeside(target);
    if (!writeFlushedFile(temporary, static_cast<const unsigned char*>(bytes), size)) {
        *problem = std::strerror(errno);
        return -1;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        *problem = std::strerror(errno);
        unlink(temporary.c_str());
        return -1;
    }
    if (!flushFolder(folder)) {
        *problem = std::strerror(errno);
        return -1;
    }
    return 0;
}

void RemoveDataFileLeftovers(const char* path) {
    if (path == nullptr) return;
    const std::string target = ResolveDataPath(path);
    removeTemporariesOf(folderOf(target), target.substr(target.rfind('/') + 1));
}

namespace {

int lockFileGuardFd = -1;

// The file the guard locks, in the folder the data files are written to.
constexpr const char* GUARD_FILE_NAME = "Korvath.lock";

// Gives the lock file made as `temporary` its name, only while the name is
// free (EEXIST otherwise); the temporary name is gone afterwards either way.
// In one step where the file system can. Elsewhere the file is linked to
// its name and its temporary name removed after: for that moment it has two
// names, and a copy that finds it then removes the temporary one itself.
int nameLockFile(int folderFd, const std::string& folder, const std::string& temporary) {
    if (platformRenameNoReplace(folderFd, folder, temporary.c_str(), GUARD_FILE_NAME) == 0) return 0;
    int named = -1;
    if (errno == EINVAL || errno == ENOSYS) named = linkat(folderFd, temporary.c_str(), folderFd, GUARD_FILE_NAME, 0);
    const int error = errno;
    unlinkat(folderFd, temporary.c_str(), 0);
    errno = error;
    return named;
}

// Opens the lock file in the folder `folder`, open as `folderFd` and owned
// as `folderInfo` tells, making it when missing. A link in its place is
// never followed. One it makes is whole before it has its name: made under
// a temporary name, given its mode 0600 there (the player's mask may have
// taken bits from it), and when root makes it in a player's folder given
// to the player, so that no other copy ever finds it otherwise.
int openLockFile(int folderFd, const std::string& folder, const struct stat& folderInfo) {
    constexpr int FLAGS = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Another copy may name its lock file between the open and the naming:
    // then the name is looked up again and that one opened, whatever try
    // this is. The file made may go before its naming (a copy that holds the
    // lock, or finds the lock file with a second name, tidies temporary names
    // away), or another copy may have its temporary name already: then
    // another is made, three in all at most.
    constexpr int MAX_MADE = 3;
    for (int made = 0;; ++made) {
        int fd = openat(folderFd, GUARD_FILE_NAME, FLAGS);
        if (fd >= 0 || errno != ENOENT || made == MAX_MADE) return fd;
        const std::string temporary = temporaryPathBeside(GUARD_FILE_NAME);
        fd = openat(folderFd, temporary.c_str(), FLAGS | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        if (fchmod(fd, 0600) != 0) {
            unlinkat(folderFd, temporary.c_str(), 0);
            close(fd);
            return -1;
        }
        if (geteuid() == 0 && folderInfo.st_uid != 0 && fchown(fd, folderInfo.st_uid, folderInfo.st_gid) != 0) {
            // No hand-over: the file stays root's, and counts as root's own.
        }
        if (nameLockFile(folderFd, folder, temporary) == 0) return fd;
        const int error = errno;
        close(fd);
        if (error != EEXIST && error != ENOENT) {
            errno = error;
            return -1;
        }
    }
}

// Whether the lock file open as `fd`, in a folder of `folderOwner`'s, is as
// the guard makes it but perhaps for its names: a plain file of the
// player's, mode 0600. `info` tells the rest.
bool isAsTheGuardMakesIt(int fd, uid_t folderOwner, struct stat& info) {
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_uid == geteuid() || info.st_uid == folderOwner) &&
           (info.st_mode & 07777) == 0600;
}

// Takes the guard's lock in `folder`. The lock file is the player's own,
// readable by nobody else, so no other user can open it to hold the lock.
// One it finds counts only as the guard makes it: a plain file of the
// player's, 0600, with no other name but the lock file's temporary ones,
// which go; anything else may be another file of the player's under that
// name (a renamed or linked save), and is left exactly as it is. The player
// is the owner of the folder; root starting the game in a player's folder
// locks the player's file too, and gives the one it makes to the player, so
// that both copies always lock the same file.
LockFileGuard lockGuardFileIn(const std::string& folder) {
    const int folderFd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return LockFileGuard::Unavailable;
    struct stat folderInfo {};
    int fd = -1;
    if (fstat(folderFd, &folderInfo) == 0) fd = openLockFile(folderFd, folder, folderInfo);
    close(folderFd);
    if (fd < 0) return LockFileGuard::Unavailable;
    struct stat info {};
    bool usable = isAsTheGuardMakesIt(fd, folderInfo.st_uid, info);
    if (usable && info.st_nlink > 1) {
        // A second name may be a temporary one: another copy's between
        // linking its lock file to its name and removing the temporary name,
        // or one a copy that died there left. Those go, as when a copy takes
        // the lock, and the file is looked at again; any other name stays,
        // and the file does not count.
        removeTemporariesOf(folder, GUARD_FILE_NAME);
        usable = isAsTheGuardMakesIt(fd, folderInfo.st_uid, info);
    }
    if (!usable || info.st_nlink != 1) {
        close(fd);
        return LockFileGuard::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? LockFileGuard::Busy : LockFileGuard::Unavailable;
    }
    lockFileGuardFd = fd;
    return LockFileGuard::Held;
}

}  // namespace

LockFileGuard coreTakeLockFileGuard() {
    if (lockFileGuardFd >= 0) return LockFileGuard::Held;
    // The lock is on a file in the folder the two data files are written
    // to, Data/Dat, made here when missing as the first save would make it.
    // Every copy that would write the same files locks the same file,
    // whatever path or environment it was started with. The lock file goes
    // to Data instead only when Dat is no folder, when no lock file can be
    // made or locked in it, or when what holds the lock file's name there
    // does not count as one (another user's file, a link, a file of the
    // player's with another name or mode). Another copy making, naming or
    // holding its lock file in Dat at the same moment is none of these.
    const std::string data = ResolveDataPath("Data");
    const std::string dat = ResolveDataPath("Data/Dat");
    mkdir(data.c_str(), 0755);
    mkdir(dat.c_str(), 0755);
    for (const std::string& folder : {dat, data}) {
        // Only a folder opens: a file, pipe or dangling link in its place is
        // Unavailable, and the next folder is tried.
        const LockFileGuard guard = lockGuardFileIn(folder);
        if (guard == LockFileGuard::Held) {
            // What a copy that died while making its lock file left under a
            // temporary name goes once the lock is held, and not before:
            // until then a copy starting at the same moment may be making its
            // lock file under such a name.
            for (const std::string& tidied : {dat, data}) removeTemporariesOf(tidied, GUARD_FILE_NAME);
        }
        if (guard != LockFileGuard::Unavailable) return guard;
    }
    // No folder to lock in, or a file system without locks: nothing stands
    // in the way, and nothing is tidied on the strength of a lock not held.
    return LockFileGuard::Unavailable;
}

void coreReleaseLockFileGuard() {
    if (lockFileGuardFd >= 0) close(lockFileGuardFd);
    lockFileGuardFd = -1;
}

bool coreHoldsLockFileGuard() { return lockFileGuardFd >= 0; }
