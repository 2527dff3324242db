// The headless platform: no window, no audio device, a clock that moves
// exactly 1/60 s per presented frame and never sleeps. Tests drive it through
// platform/headless.h.
#include "platform/headless.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/core/core.h"

namespace {

// The window and clock state that HeadlessReset wipes by assigning a fresh HeadlessWindow; the
// clock is never stored, but rebuilt from framesPresented and waitedMs.
struct HeadlessWindow {
    bool initialised = false;
    bool failInitialize = false;
    bool closeRequested = false;
    bool useLockFileGuard = false;
    std::string startupError;
    long long waitedMs = 0;
    // advanceVoices passes the core only the difference between the clock's target and this count,
    // so voices are never advanced twice for the same time.
    long long samplesPlayed = 0;  // mixer frames the voices have advanced
    int framesPresented = 0;
};

HeadlessWindow window;
std::string baseFolder;

// The disk saves are written to, as the tests make it behave.
struct HeadlessDisk {
    bool flushesFail = false;
    std::vector<std::string> flushedPaths;
    // When nonzero, platformWrite alternates: one call fails with EINTR, the next writes at most
    // this many bytes, and so on.
    size_t splitWrites = 0;  // 0: every write as the system takes it
    bool interrupted = false;  // the write now due was interrupted once
    bool lacksNoReplaceRename = false;
    // Each naming pops one act from the front, even a naming that then fails.
    std::deque<std::function<void()>> beforeNamings;  // one a naming, in order
    std::vector<HeadlessNamedFile> named;
};
HeadlessDisk disk;
// Sound decoders report from their own threads.
std::mutex reportsMutex;
std::vector<std::string> reports;
// A copy of the back buffer made at each successful PresentFrame, so drawing after it does not
// change what tests read as presented.
uint32_t presented[KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT];

// Voices follow the clock: the mixer position is the clock in samples,
// 735 per frame and 44.1 per waited millisecond.
void advanceVoices() {
    // Computed from the totals rather than step by step, so rounding never builds up: waits of 1
    // ms, 1 ms and 1 ms give 44, 88 and then 132 samples (3 * 44100 / 1000), not 3 * 44.
    long long target = window.framesPresented * static_cast<long long>(MIX_RATE / 60) +
                       window.waitedMs * MIX_RATE / 1000;
    // The target only grows, so the core is never asked to advance by zero or a negative count.
    if (target > window.samplesPlayed) {
        coreAdvanceVoices(target - window.samplesPlayed);
        window.samplesPlayed = target;
    }
}

}  // namespace

std::string platformBaseFolder() { return baseFolder; }

// With splitting on, a 10-byte write with splitWrites 4 takes six calls: EINTR, 4 bytes, EINTR, 4
// bytes, EINTR, 2 bytes.
ssize_t platformWrite(int fd, const void* bytes, size_t size) {
    if (disk.splitWrites == 0) return write(fd, bytes, size);
    if (!disk.interrupted) {
        disk.interrupted = true;
        errno = EINTR;
        return -1;
    }
    disk.interrupted = false;
    return write(fd, bytes, std::min(size, disk.splitWrites));
}

int platformFlush(int fd, const std::string& path) {
    // The path is recorded before the failure check, so failed flushes are listed too.
    disk.flushedPaths.push_back(path);
    if (disk.flushesFail) {
        errno = EIO;
        return -1;
    }
    return fsync(fd);
}

int platformRenameNoReplace(int folderFd, const std::string& folder, const char* from, const char* to) {
    // The act runs before the lacking check, so another copy's act still happens when the one-step
    // naming then fails with EINVAL.
    if (!disk.beforeNamings.empty()) {
        const std::function<void()> act = std::move(disk.beforeNamings.front());
        disk.beforeNamings.pop_front();
        if (act) act();
    }
    if (disk.lacksNoReplaceRename) {
        errno = EINVAL;
        return -1;
    }
    const int renamed = renameat2(folderFd, from, folderFd, to, RENAME_NOREPLACE);
    // Saved because fstatat may overwrite errno, and the caller must see the rename's own.
    const int error = errno;
    struct stat info {};
    // Only a naming that succeeded, and whose result can be examined, is recorded; the mode keeps
    // just the permission bits.
    if (renamed == 0 && fstatat(folderFd, to, &info, AT_SYMLINK_NOFOLLOW) == 0)
        disk.named.push_back({folder + "/" + to, info.st_mode & 07777u, info.st_uid, static_cast<unsigned>(info.st_nlink)});
    errno = error;
    return renamed;
}

void platformReport(const std::string& line) {
    std::lock_guard<std::mutex> lock(reportsMutex);
    reports.push_back(line);
}

int SetLogFileOutput(int enabled) {
    coreLogCall(KitOp::SetLogFileOutput, 0, enabled);
    return 0;
}

int SetWindowTitle(const char* title) {
    coreLogCall(KitOp::SetWindowTitle, 0, 0, 0, 0, 0, 0, 0, title);
    return 0;
}

int SetWindowIconResource(int resourceId) {
    coreLogCall(KitOp::SetWindowIconResource, 0, resourceId);
    return 0;
}

int ChangeWindowMode(int windowed) {
    coreLogCall(KitOp::ChangeWindowMode, 0, windowed);
    return 0;
}

// A forced failure wins over the guard, and the guard is tried only while not yet initialised, so
// a second successful call does not take it again.
int InitializeKit() {
    // As the SDL platform does; see there.
    coreShareAllocatorArena();
    int result = 0;
    if (window.failInitialize) {
        window.startupError = "the window could not be opened";
        result = -1;
    } else if (window.useLockFileGuard && !window.initialised &&
               coreTakeLockFileGuard() == LockFileGuard::Busy) {
        window.startupError = "another copy is already running with the Data folder " + ResolveDataPath("Data");
        result = -1;
    } else {
        window.initialised = true;
    }
    coreLogCall(KitOp::InitializeKit, result);
    return result;
}

const char* KitStartupError() { return window.startupError.empty() ? nullptr : window.startupError.c_str(); }

// Nothing is held before initialisation; with the lock-file guard off, an initialised kit counts
// as holding it.
int HoldsSingleCopyGuard() {
    if (!window.initialised) return 0;
    return !window.useLockFileGuard || coreHoldsLockFileGuard() ? 1 : 0;
}

int SelectDrawTarget(int target) {
    // Only the back buffer can be selected; any other target is refused with -1.
    int result = target == DRAW_TARGET_BACK ? 0 : -1;
    coreLogCall(KitOp::SelectDrawTarget, result, target);
    return result;
}

int SetScreenMode(int width, int height, int bitsPerPixel, int refreshRate) {
    // Only the kit's own screen size is accepted; bits per pixel and refresh rate are just logged.
    int result = width == KIT_SCREEN_WIDTH && height == KIT_SCREEN_HEIGHT ? 0 : -1;
    coreLogCall(KitOp::SetScreenMode, result, width, height, bitsPerPixel, refreshRate);
    return result;
}

int ShutdownKit() {
    // The lock-file guard and all sounds are given up here, which also restarts the decoder counts
    // the header describes.
    window.initialised = false;
    coreReleaseLockFileGuard();
    coreReleaseAllSounds();
    coreLogCall(KitOp::ShutdownKit, 0);
    return 0;
}

int PumpMessages() {
    int result = window.closeRequested ? -1 : 0;
    coreLogCall(KitOp::PumpMessages, result);
    return result;
}

int PresentFrame() {
    int result = -1;
    // Loading is finished even when the kit is not initialised; only an initialised kit copies the
    // frame and moves the clock.
    coreFinishLoading();
    if (window.initialised) {
        std::memcpy(presented, coreFrame(), sizeof presented);
        ++window.framesPresented;
        advanceVoices();
        result = 0;
    }
    coreLogCall(KitOp::PresentFrame, result);
    return result;
}

int WaitMilliseconds(int milliseconds) {
    // A zero or negative wait leaves the clock where it is but is still logged.
    if (milliseconds > 0) {
        window.waitedMs += milliseconds;
        advanceVoices();
    }
    coreLogCall(KitOp::WaitMilliseconds, 0, milliseconds);
    return 0;
}

int ReadKeyboardState(unsigned char keys[KIT_KEY_COUNT]) {
    int result = -1;
    if (keys != nullptr) {
        std::memcpy(keys, coreKeys(), KIT_KEY_COUNT);
        result = 0;
    }
    coreLogCall(KitOp::ReadKeyboardState, result);
    return result;
}

int ReadJoypadState(int pad) {
    // Only pad 1 reports the scripted mask; every other pad reads 0.
    int result = pad == 1 ? coreJoypadMask() : 0;
    coreLogCall(KitOp::ReadJoypadState, result, pad);
    return result;
}

// Test control.

void HeadlessReset() {
    // Holding is turned off first, so any decoder thread waiting there is let go before the core
    // is reset.
    coreHoldDecoders(false);
    coreReset();
    coreReleaseLockFileGuard();
    // baseFolder is not touched, so the folder set for a test survives the reset.
    window = HeadlessWindow{};
    disk = HeadlessDisk{};
    std::memset(presented, 0, sizeof presented);
    std::lock_guard<std::mutex> lock(reportsMutex);
    reports.clear();
}

void HeadlessSetBaseFolder(const std::string& folder) { baseFolder = folder; }

void HeadlessSetKey(int keyCode, bool down) {
    // Key codes outside the keyboard array are ignored.
    if (keyCode >= 0 && keyCode < KIT_KEY_COUNT) coreKeys()[keyCode] = down ? 1 : 0;
}

void HeadlessReleaseAllKeys() { std::memset(coreKeys(), 0, KIT_KEY_COUNT); }
void HeadlessSetJoypad(int mask) { coreJoypadMask() = mask; }
void HeadlessSeedRandom(uint32_t seed) { coreSeedRandom(seed); }
void HeadlessQueueRandom(int value) { coreQueueRandom(value); }
void HeadlessRequestClose() { window.closeRequested = true; }
void HeadlessFailInitialize(bool fail) { window.failInitialize = fail; }
void HeadlessUseLockFileGuard(bool use) { window.useLockFileGuard = use; }
void HeadlessFailFlushes(bool fail) { disk.flushesFail = fail; }
std::vector<std::string> HeadlessFlushedPaths() { return disk.flushedPaths; }
// Zero or a negative count turns splitting off.
void HeadlessSplitWrites(int bytes) { disk.splitWrites = bytes > 0 ? static_cast<size_t>(bytes) : 0; }
void HeadlessLackNoReplaceRename(bool lacks) { disk.lacksNoReplaceRename = lacks; }
void HeadlessBeforeNextNaming(std::function<void()> act) { disk.beforeNamings.push_back(std::move(act)); }
std::vector<HeadlessNamedFile> HeadlessNamedFiles() { return disk.named; }
// The frame part is kept fractional, so three frames read 50 ms exactly.
double HeadlessClockMs() { return window.framesPresented * 1000.0 / 60.0 + static_cast<double>(window.waitedMs); }
int HeadlessFramesPresented() { return window.framesPresented; }
const uint32_t* HeadlessBackBuffer() { return coreFrame(); }
const uint32_t* HeadlessPresentedFrame() { return presented; }

uint32_t HeadlessPixel(int x, int y) {
    // Points outside the screen read 0; inside, the pixel comes from the back buffer, not the
    // presented frame.
    if (x < 0 || x >= KIT_SCREEN_WIDTH || y < 0 || y >= KIT_SCREEN_HEIGHT) return 0;
    return coreFrame()[y * KIT_SCREEN_WIDTH + x];
}

void HeadlessEnableLog(bool enabled) { coreEnableLog(enabled); }
const std::vector<KitCall>& HeadlessCallLog() { return coreCallLog(); }
void HeadlessClearLog() { coreClearLog(); }
int HeadlessVoicesPlaying(int handle) { return coreVoicesPlaying(handle); }
std::vector<std::string> HeadlessReports() {
    std::lock_guard<std::mutex> lock(reportsMutex);
    return reports;
}
int HeadlessImageCount() { return coreImageCount(); }
int HeadlessSoundCount() { return coreSoundCount(); }
int HeadlessDecoderThreadsStarted() { return coreDecoderCounts().threadsStarted; }
int HeadlessTracksDecodedByGameThread() { return coreDecoderCounts().tracksOnGameThread; }
int HeadlessDecodersHeld() { return coreDecoderCounts().held; }
int HeadlessDecoderThreadsRunning() { return coreDecoderCounts().running; }
int HeadlessDecoderThreadsUnjoined() { return coreDecoderThreadsUnjoined(); }
void HeadlessHoldDecoders(bool hold) { coreHoldDecoders(hold); }
// The second argument false keeps held decoders waiting through a stop.
void HeadlessStickDecoders(bool stick) { coreHoldDecoders(stick, false); }
int HeadlessAllocatorArenaLimit() { return coreAllocatorArenaLimit(); }
