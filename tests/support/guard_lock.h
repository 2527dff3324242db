// Another copy of the game and its single-copy guard, as the tests play it.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace fixtures {

// The lock file the kit's guard holds in the folder the data files go to.
constexpr const char* GUARD_FILE_NAME = "Korvath.lock";

// Another copy of the game: its own open of the lock file in `folder`,
// locked as the kit locks it. The open descriptor, or -1 when the lock is
// already taken.
inline int lockAsAnotherCopy(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / GUARD_FILE_NAME;
    int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        fd = -1;
    }
    return fd;
}

}  // namespace fixtures
