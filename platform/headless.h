// Control of the headless platform, for tests and benchmarks only.
//
// The headless platform has no window and no audio device. Its clock moves
// exactly 1/60 s per PresentFrame and by the time asked of WaitMilliseconds,
// and never sleeps. Tests script the keys and the joypad, seed or queue the
// random numbers, read the presented frame and an optional log of kit calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class KitOp {
    InitializeKit,
    ShutdownKit,
    PumpMessages,
    ClearDrawTarget,
    PresentFrame,
    WaitMilliseconds,
    ReadKeyboardState,
    ReadJoypadState,
    LoadImageFile,
    LoadImageCells,
    DrawImageAt,
    DrawRectangle,
    DrawCircleAt,
    ReleaseAllImages,
    LoadSoundFile,
    StartSound,
    StopSound,
    IsSoundPlaying,
    RandomUpTo,
    SetWindowTitle,
    SetWindowIconResource,
    ChangeWindowMode,
    SelectDrawTarget,
    SetScreenMode,
    SetLogFileOutput,
};

// One logged kit call: its arguments in order (a..f) and its result.
// For DrawImageAt: a = x, b = y, c = handle, d = transparent.
// For DrawRectangle: a..d = x1, y1, x2, y2, e = color, f = filled.
// For DrawCircleAt: a = x, b = y, c = radius, d = color, e = filled.
// For StartSound: a = handle, b = playType, c = fromStart. StopSound,
// IsSoundPlaying: a = handle. WaitMilliseconds: a = ms. ReadJoypadState:
// a = pad. RandomUpTo: a = n. Loads: text = path as given.
struct KitCall {
    KitOp op;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    int result = 0;
    std::string text;
};

// Puts the whole kit back as a fresh process has it: no images, no sounds,
// keys up, no joypad, clock 0, log off and empty, not initialised, window
// open, random seeded with 5489 (mt19937's default), writes and flushes as
// on a sound disk with no record of them, Data folder unchanged.
void HeadlessReset();

// The folder that holds "Data": "Data/Dat/Save.dat" opens as
// <folder>/Data/Dat/Save.dat. Kept by HeadlessReset.
void HeadlessSetBaseFolder(const std::string& folder);

// Input, as the next ReadKeyboardState / ReadJoypadState will report it.
void HeadlessSetKey(int keyCode, bool down);
void HeadlessReleaseAllKeys();
void HeadlessSetJoypad(int mask);  // 0: no joypad or nothing pressed

// Random numbers: reseeds the generator; queued values are returned first,
// one per RandomUpTo call, whatever n is.
void HeadlessSeedRandom(uint32_t seed);
void HeadlessQueueRandom(int value);

// Window and start-up.
void HeadlessRequestClose();        // the player closes the window
void HeadlessFailInitialize(bool fail);  // InitializeKit reports failure
// InitializeKit takes the single-copy guard, the lock file beside the data
// files, as the SDL platform always does (off after HeadlessReset: tests
// share folders). While it is off the kit counts as holding the guard once
// initialised.
void HeadlessUseLockFileGuard(bool use);

// Saving: while `fail` holds, every flush of a saved file or of its folder
// to the disk fails as on a failing disk (EIO). The paths of the files and
// folders flushed so far, in order. Both go with HeadlessReset.
void HeadlessFailFlushes(bool fail);
std::vector<std::string> HeadlessFlushedPaths();
// Saving on a disk that takes writes piecemeal: while `bytes` > 0, every
// write of a saved file is first interrupted by a signal (EINTR, nothing
// written) and, tried again, takes at most `bytes` bytes. Off after
// HeadlessReset.
void HeadlessSplitWrites(int bytes);
// Naming a file made whole under a temporary name (the lock file). While
// `lacks` holds, the file system cannot name a file in one step only where
// the name is free (as some network file systems), and the kit names it its
// other way. `act` runs once, just before a naming: another copy acting in
// that moment. Acts queue, one a naming in the order given: the first runs
// before the next naming, the second before the one after, and so on. Each
// file named in one step, as its name held it the moment it appeared, in
// order. All go with HeadlessReset.
void HeadlessLackNoReplaceRename(bool lacks);
void HeadlessBeforeNextNaming(std::function<void()> act);
struct HeadlessNamedFile {
    std::string path;
    unsigned mode;  // the permission bits
    unsigned owner;
    unsigned links;
};
std::vector<HeadlessNamedFile> HeadlessNamedFiles();

// The clock in milliseconds (fractions kept internally) and frames presented.
double HeadlessClockMs();
int HeadlessFramesPresented();

// Pixels, 0x00RRGGBB, 640 x 480 row by row: the back buffer as drawn so far,
// and the last frame that PresentFrame showed.
const uint32_t* HeadlessBackBuffer();
const uint32_t* HeadlessPresentedFrame();
uint32_t HeadlessPixel(int x, int y);  // of the back buffer

// Call log (off until enabled; HeadlessReset turns it off and empties it).
void HeadlessEnableLog(bool enabled);
const std::vector<KitCall>& HeadlessCallLog();
void HeadlessClearLog();

// Lines the kit had for the player (a data file that could not be loaded),
// in order, without the program's name; the SDL platform prints them on
// stderr. Kept until HeadlessReset.
std::vector<std::string> HeadlessReports();

// Sounds: voices playing for a handle (0 to 3), and how many images and
// sounds are loaded.
int HeadlessVoicesPlaying(int handle);

// Music decoding, watched without timing. Counted since the sounds were
// last released (ShutdownKit, HeadlessReset): decoder threads started, and
// tracks the game thread decoded itself because no decoder thread took
// them. Held: decoder threads now waiting at HeadlessHoldDecoders.
int HeadlessDecoderThreadsStarted();
int HeadlessTracksDecodedByGameThread();
int HeadlessDecodersHeld();
// Running: decoder threads started that have not ended. Unjoined: started
// and not yet joined, ended or not (the game thread's to ask).
int HeadlessDecoderThreadsRunning();
int HeadlessDecoderThreadsUnjoined();
// While `hold` is set, each decoder thread waits after the first piece of
// every track it decodes until it is released, the decoding is stopped, or a
// minute has passed; the game thread never waits there. Off after
// HeadlessReset.
void HeadlessHoldDecoders(bool hold);
// The same, but a stop does not release them: they stand for decoders kept
// in the decoding library, which a stop gives up on. Let go (false, or
// HeadlessReset), they are waited for if a stop gave up on them, so that no
// thread outlives the test. Call it from the thread that drives the kit.
void HeadlessStickDecoders(bool stick);
// The arena limit the kit set for the C library's allocator when it started
// (0: none yet); kept by HeadlessReset, as it holds for the whole process.
int HeadlessAllocatorArenaLimit();
int HeadlessImageCount();
int HeadlessSoundCount();
