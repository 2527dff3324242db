// The software core shared by the SDL2 and the headless platform: the frame
// every draw call writes, the image store, the sound voices and the mixer,
// the key and joypad state, the random source and the call log.
// Not for the game's code: it includes only platform/kit.h.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"

// Mixer format of every decoded sound and of the audio device.
constexpr int MIX_RATE = 44100;
constexpr int MIX_CHANNELS = 2;

// The composed frame, 0x00RRGGBB, row by row.
uint32_t* coreFrame();

// Key bytes in the kit's key codes and the first joypad's mask, as the next
// ReadKeyboardState / ReadJoypadState report them.
unsigned char* coreKeys();
int& coreJoypadMask();

// The random source; seeded once by the platform.
void coreSeedRandom(uint32_t seed);
void coreQueueRandom(int value);

// Voices: mixes `frames` stereo frames into `out` (interleaved S16) and
// advances every playing voice; with out == nullptr the voices only advance,
// as time passes with no audio device. Safe to call from the audio thread.
void coreMixVoices(int16_t* out, int frames);
// Advances every playing voice by `frames` with nothing heard: time passing
// with no audio device, however long.
void coreAdvanceVoices(long long frames);
int coreVoicesPlaying(int handle);
// Waits until every sound loaded so far is decoded; the platforms call it
// before showing a frame.
void coreFinishLoading();
// The same, for at most `milliseconds`: true once every sound is decoded,
// false while some are still being decoded, so that a platform can answer
// its window meanwhile.
bool coreWaitForLoading(int milliseconds);
// Stops the decoding of sounds at once, when the game ends: the tracks not
// yet decoded stay silent, and nothing is said of them. It waits about a
// second at most for the decoders to stop: false when some are still busy
// after that (kept in the decoding library), each track named in a line.
// Those are given up: nothing waits for them again, and the platform ends
// the process without them once its own shutdown is done.
bool coreStopLoading();
// Stops the decoding and lets every sound go; false, with the sounds kept,
// when decoders were given up (see coreStopLoading).
bool coreReleaseAllSounds();
// Has every thread allocate from one arena of the C library's allocator;
// the platforms call it when the kit starts, before any thread does.
void coreShareAllocatorArena();
// The arena limit that call set (0: not yet).
int coreAllocatorArenaLimit();
// The decoders as the tests watch them; see platform/headless.h.
struct CoreDecoderCounts {
    int threadsStarted = 0;
    int tracksOnGameThread = 0;
    int held = 0;
    int running = 0;
};
CoreDecoderCounts coreDecoderCounts();
// Decoder threads started and not yet joined; the game thread's alone.
int coreDecoderThreadsUnjoined();
// With `heedsStop` false, a held decoder stays held through a stop, as one
// kept in the decoding library would; letting go of decoders a stop gave up
// on waits for them to end.
void coreHoldDecoders(bool hold, bool heedsStop = true);

int coreImageCount();

// Pictures are bounded by what the game can use: no side beyond
// CORE_MAX_IMAGE_SIDE, and all images held at once within
// CORE_IMAGE_PIXEL_BUDGET pixels (the game's own take about a quarter).
constexpr long long CORE_MAX_IMAGE_SIDE = 4096;
constexpr long long CORE_IMAGE_PIXEL_BUDGET = CORE_MAX_IMAGE_SIDE * CORE_MAX_IMAGE_SIDE;
// Reads the BMP at `path` (already resolved) if it holds at most `pixelsLeft`
// pixels; false with the reason in `why` (nullptr: no such file) otherwise.
bool coreReadBitmap(const std::string& path, long long pixelsLeft, int& width, int& height,
                    std::vector<uint32_t>& pixels, const char** why);
int coreSoundCount();
// Decoded sound is bounded in the mixer's own terms: all sounds held at once
// take at most CORE_SOUND_SAMPLE_BUDGET samples of it, sixteen minutes (the
// game's own take about a quarter). What they hold now, tracks still being
// decoded waited for.
constexpr long long CORE_SOUND_SAMPLE_BUDGET = 16LL * 60 * MIX_RATE * MIX_CHANNELS;
long long coreSoundSamplesHeld();

// Puts images, sounds, frame, keys, joypad, random and log back as a fresh
// process has them.
void coreReset();

// The call log (the headless platform turns it on for tests).
void coreEnableLog(bool enabled);
const std::vector<KitCall>& coreCallLog();
void coreClearLog();
void coreLogCall(KitOp op, int result, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0,
                 int f = 0, const char* text = nullptr);

// Each platform supplies the folder that holds "Data".
std::string platformBaseFolder();

// Opens a file to read without waiting, only when it is a plain file; see
// OpenDataFile. The stream is closed by the caller.
std::FILE* coreOpenRegularFile(const std::string& path, const char** problem);
// One line for the player about a data file that could not be loaded.
void coreReportLoadFailure(const std::string& path, const char* why);
// How the bytes of a saved file and its flushes reach the disk, supplied by
// each platform: the SDL platform hands them straight to the system (write,
// fsync); the headless one can stand in for a disk that takes a write
// piecemeal or fails its flushes. `path` names the file or folder flushed.
ssize_t platformWrite(int fd, const void* bytes, size_t size);
int platformFlush(int fd, const std::string& path);
// Gives the file `from` in the folder open as `folderFd` (the folder
// `folder`) the name `to` in one step, only while no file has that name:
// EEXIST otherwise, and EINVAL where the file system cannot. The SDL
// platform hands it straight to the system; the headless one can stand in
// for a file system that cannot, and for another copy acting just before.
int platformRenameNoReplace(int folderFd, const std::string& folder, const char* from, const char* to);
// The single-copy guard: an exclusive lock on the player's own lock file,
// Korvath.lock, in the Data/Dat folder the game writes to, held until
// released or until the process ends, however it ends. Busy: another copy
// holds it. Unavailable: there is nothing to lock.
enum class LockFileGuard { Held, Busy, Unavailable };
LockFileGuard coreTakeLockFileGuard();
void coreReleaseLockFileGuard();
bool coreHoldsLockFileGuard();
// Each platform passes such a line on: the SDL platform to stderr, the
// headless one to its list of reports. Called from any thread.
void platformReport(const std::string& line);

// Input translation, shared so that it is tested without a window.
// The kit's key code of an SDL scancode (set-1 scan codes, extended keys
// + 0x80), or -1 for a key the kit has no code for.
int kitKeyCodeFromScancode(int scancode);
// The joypad mask from the first stick (axes -32768..32767), the hat
// (SDL_HAT_* bits) and the raw buttons.
constexpr int JOYPAD_DEAD_ZONE = 8000;
constexpr int JOYPAD_MAX_BUTTONS = 27;
int joypadMaskFrom(int axisX, int axisY, int hat, const bool* buttons, int buttonCount);
