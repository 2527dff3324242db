// Opening data files and telling the player about the ones that fail.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

namespace {

int dataFolderLock = -1;

// The folder locked for `folder`, opened to be locked, or -1.
int openFolder(const std::string& folder) { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

}  // namespace

DataFolderGuard coreGuardDataFolder() {
    if (dataFolderLock >= 0) return DataFolderGuard::Held;
    // The lock is on the folder the two data files are written to, Data/Dat,
    // made here when missing as the first save would make it. A folder
    // cannot be planted or replaced by a link the way a lock file could, and
    // every copy that would write the same files locks the same folder,
    // whatever path or environment it was started with. Only when Dat cannot
    // be opened (a read-only Data folder without it) is Data locked instead.
    const std::string data = ResolveDataPath("Data");
    const std::string dat = ResolveDataPath("Data/Dat");
    mkdir(data.c_str(), 0755);
    mkdir(dat.c_str(), 0755);
    for (const std::string& folder : {dat, data}) {
        const int fd = openFolder(folder);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            dataFolderLock = fd;
            return DataFolderGuard::Held;
        }
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return DataFolderGuard::Busy;
    }
    // No folder to lock, or a file system without locks: nothing stands in
    // the way, and nothing is tidied on the strength of a lock not held.
    return DataFolderGuard::Unavailable;
}

void coreReleaseDataFolder() {
    if (dataFolderLock >= 0) close(dataFolderLock);
    dataFolderLock = -1;
}

bool coreDataFolderGuarded() { return dataFolderLock >= 0; }
