// The game library kit: every operation the game needs from the machine.
//
// The game's own code (shell/, play/, maps/) reaches windows, drawing, sound,
// input, waiting and random numbers only through this header. Two builds of it
// exist: the SDL2 platform that the program links, and the headless platform
// that tests and benchmarks link. Both share one software core.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// SelectDrawTarget: the back buffer, which PresentFrame shows.
constexpr int DRAW_TARGET_BACK = -2;
// StartSound play types: play once in the background and return at once.
constexpr int SOUND_PLAY_BACKGROUND = 1;

constexpr int KIT_SCREEN_WIDTH = 640;
constexpr int KIT_SCREEN_HEIGHT = 480;
constexpr int KIT_KEY_COUNT = 256;

// Set-up and shutdown. Every operation returns 0 on success unless said otherwise.
int SetLogFileOutput(int enabled);           // 0: the kit writes no log file
int SetWindowTitle(const char* title);       // also the name that refuses a second copy
int SetWindowIconResource(int resourceId);   // 101: the game's icon
int ChangeWindowMode(int windowed);          // 1: run in a window
int InitializeKit();                         // -1 when the window cannot be opened
int SelectDrawTarget(int target);            // DRAW_TARGET_BACK
int SetScreenMode(int width, int height, int bitsPerPixel, int refreshRate);
int ShutdownKit();
// Why the kit could not start (no display, a copy already running), or
// nullptr when it started or was never asked to. The program reports it,
// since the game itself reports nothing.
const char* KitStartupError();
// 1 while this copy holds the single-copy guard, the lock file beside its
// data files: only then may the game tidy their folder, since no other copy
// is writing to it.
int HoldsSingleCopyGuard();

// Frame loop.
int PumpMessages();                          // -1 once the window has been closed
int ClearDrawTarget();                       // the whole target becomes black
int PresentFrame();                          // -1 while the kit is not initialised
int WaitMilliseconds(int milliseconds);      // keeps window messages flowing

// Input.
int ReadKeyboardState(unsigned char keys[KIT_KEY_COUNT]);  // 1 while down, kit key codes
int ReadJoypadState(int pad);                // bit mask; 0 without a joypad

// Images. A handle of -1 (a failed load) draws nothing.
int LoadImageFile(const char* path, int flags);
// Cuts `count` cells of cellWidth x cellHeight, `across` to a row, from the top
// left; writes one handle per cell into handles[0..count-1], all -1 on failure.
int LoadImageCells(const char* path, int count, int across, int down, int cellWidth,
                   int cellHeight, int* handles, int flags);
int GetImageSize(int handle, int* width, int* height);     // 0 x 0 for an invalid handle
int DrawImageAt(int x, int y, int handle, int transparent); // transparent: skip pure black
int ReleaseAllImages(int filter);

// Primitives. Colours are 0x00RRGGBB values from ColorFromRgb.
int ColorFromRgb(int red, int green, int blue);
// From (x1, y1) to (x2, y2), the right and bottom edges excluded.
int DrawRectangle(int x1, int y1, int x2, int y2, int color, int filled);
int DrawCircleAt(int x, int y, int radius, int color, int filled);

// Sounds: decoded wholly at load time, `buffers` voices each.
int LoadSoundFile(const char* path, int buffers, int reserved);
int StartSound(int handle, int playType, int fromStart);
int IsSoundPlaying(int handle);              // 1 while any voice of the sound plays
int StopSound(int handle);

// Random numbers: uniform from 0 to n inclusive.
int RandomUpTo(int n);

// Files: "Data/..." paths name the Data folder beside the program, whatever
// the working folder. The game opens its two data files through this too.
std::string ResolveDataPath(const char* path);
// Opens a data file to read ("Data/..." resolved as above). Only a plain file
// opens: a pipe, a device or a folder counts as a file that cannot be read,
// and opening never waits. nullptr when it cannot be read; then `problem`
// (when given) is nullptr for a file that is simply not there, else why.
std::FILE* OpenDataFile(const char* path, const char** problem);
// Tells the player, one line on stderr, that the data file at `path` could
// not be loaded and why (nullptr: it is not there). The kit reports its own
// failed image and sound loads itself.
void ReportDataProblem(const char* path, const char* problem);
// Makes `size` bytes the whole content of the data file at `path` ("Data/..."
// resolved as above), making its folder when missing. The bytes go to a fresh
// file beside it (the file's name, ".tmp" and a decimal number), which is
// flushed to the disk and then replaces the old file in one step; the folder
// is flushed after that, so that the replacement itself is on the disk. After
// a crash at any moment the file is the old one or the new one, whole.
// 0 on success; -1 on failure, with the reason in `problem` (when given). A
// failure before the replacement leaves the old file as it was.
int WriteDataFile(const char* path, const void* bytes, size_t size, const char** problem);
// Removes what writes of the data file at `path` left behind when they were
// cut short: plain files named as WriteDataFile names its fresh files, and
// nothing else. Only for a copy that holds the single-copy guard: another
// copy's write in progress looks just the same.
void RemoveDataFileLeftovers(const char* path);
// Tells the player, one line on stderr, that the data file at `path` could
// not be saved and why.
void ReportSaveProblem(const char* path, const char* problem);
