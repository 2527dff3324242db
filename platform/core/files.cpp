// Opening and saving data files, telling the player about the ones that
// fail, and the single-copy guard on the folder they are written to.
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

// Test control of flushing: every flush can be made to fail as a failing
// disk's would, and the flushed paths are kept in order. Only the headless
// platform's reset turns the record on, so the real game keeps no list.
bool flushesFail = false;
bool flushesRecorded = false;
std::vector<std::string> flushedPaths;

// Flushes what was written through `fd` (the file or folder at `path`) to
// the disk.
int flushToDisk(int fd, const std::string& path) {
    if (flushesRecorded) flushedPaths.push_back(path);
    if (flushesFail) {
        errno = EIO;
        return -1;
    }
    return fsync(fd);
}

// A name no other writer of the same folder picks at the same moment: the
// wall clock in nanoseconds, told apart within this run by a sequence number.
std::string temporaryPathBeside(const std::string& target) {
    static std::atomic<unsigned> sequence{0};
    const uint64_t tag =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) * 1024u +
        (sequence.fetch_add(1) % 1024u);
    return target + ".tmp" + std::to_string(tag);
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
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
    bool ok = writeAll(fd, bytes, size) && flushToDisk(fd, path) == 0;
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
    const bool ok = flushToDisk(fd, folder) == 0 || errno == EINVAL;
    const int error = errno;
    close(fd);
    errno = error;
    return ok;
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
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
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

void coreFailFlushes(bool fail) { flushesFail = fail; }
const std::vector<std::string>& coreFlushedPaths() { return flushedPaths; }

void coreResetFiles() {
    flushesFail = false;
    flushesRecorded = true;
    flushedPaths.clear();
}

namespace {

int dataFolderLock = -1;

// The file the guard locks, in the folder the data files are written to.
constexpr const char* GUARD_FILE_NAME = "Korvath.lock";

// Takes the guard's lock in `folder`. The lock file is the player's own,
// readable by nobody else, so no other user can open it to hold the lock:
// it is made 0600 when missing, a link found in its place is never
// followed, and only a plain file of the player's counts. The player is the
// owner of the folder; root starting the game in a player's folder locks the
// player's file too, and gives the one it makes to the player, so that both
// copies always lock the same file.
DataFolderGuard lockGuardFileIn(const std::string& folder) {
    const int folderFd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return DataFolderGuard::Unavailable;
    struct stat folderInfo {};
    int fd = -1;
    if (fstat(folderFd, &folderInfo) == 0)
        fd = openat(folderFd, GUARD_FILE_NAME, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                    0600);
    close(folderFd);
    if (fd < 0) return DataFolderGuard::Unavailable;
    struct stat info {};
    bool usable = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const uid_t user = geteuid();
    if (usable && user == 0 && info.st_uid == 0 && folderInfo.st_uid != 0 &&
        fchown(fd, folderInfo.st_uid, folderInfo.st_gid) == 0)
        info.st_uid = folderInfo.st_uid;
    usable = usable && (info.st_uid == user || info.st_uid == folderInfo.st_uid) &&
             ((info.st_mode & 077) == 0 || fchmod(fd, 0600) == 0);
    if (!usable) {
        close(fd);
        return DataFolderGuard::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? DataFolderGuard::Busy : DataFolderGuard::Unavailable;
    }
    dataFolderLock = fd;
    return DataFolderGuard::Held;
}

}  // namespace

DataFolderGuard coreGuardDataFolder() {
    if (dataFolderLock >= 0) return DataFolderGuard::Held;
    // The lock is on a file in the folder the two data files are written
    // to, Data/Dat, made here when missing as the first save would make it.
    // Every copy that would write the same files locks the same file,
    // whatever path or environment it was started with. Only when Dat is
    // no folder, or holds no lock file of this user's, is the lock file kept
    // in Data instead.
    const std::string data = ResolveDataPath("Data");
    const std::string dat = ResolveDataPath("Data/Dat");
    mkdir(data.c_str(), 0755);
    mkdir(dat.c_str(), 0755);
    for (const std::string& folder : {dat, data}) {
        // Only a folder opens: a file, pipe or dangling link in its place is
        // Unavailable, and the next folder is tried.
        const DataFolderGuard guard = lockGuardFileIn(folder);
        if (guard != DataFolderGuard::Unavailable) return guard;
    }
    // No folder to lock in, or a file system without locks: nothing stands
    // in the way, and nothing is tidied on the strength of a lock not held.
    return DataFolderGuard::Unavailable;
}

void coreReleaseDataFolder() {
    if (dataFolderLock >= 0) close(dataFolderLock);
    dataFolderLock = -1;
}

bool coreDataFolderGuarded() { return dataFolderLock >= 0; }
