// The SDL2 platform: the window, presenting the frame, the audio device,
// input events, the clock and the single-copy lock. Drawing, images, sounds
// and random numbers live in the shared core.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/core.h"
#include "platform/sdl/sdl_platform.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FRAME_PERIOD = std::chrono::nanoseconds(1000000000LL / 60);
constexpr int VSYNC_CHECK_FRAMES = 15;

// The limiter keeps its deadlines on the monotonic clock, in nanoseconds.
constexpr long long FRAME_NS = 1000000000LL / 60;
// It wakes a margin before each deadline and spins the rest. The margin
// settles where about one wake-up in fifty comes later than it allows for:
// it grows by a large step after such a wake-up and shrinks by a small one
// after each other. An idle machine wakes us within a tenth of a millisecond;
// later wake-ups come from a machine too busy to run us at once, which a
// longer spin would not cure but would pay for with a core's time.
constexpr long long WAKE_MARGIN_START_NS = 100000;
constexpr long long WAKE_MARGIN_DOWN_NS = 2000;
constexpr long long WAKE_MARGIN_UP_NS = 49 * WAKE_MARGIN_DOWN_NS;
constexpr long long WAKE_MARGIN_MIN_NS = 0;
constexpr long long WAKE_MARGIN_MAX_NS = 250000;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct SdlWindow {
    std::string title = "Korvath";
    int iconResource = 0;
    bool windowed = true;

    bool initialised = false;
    bool closed = false;
    bool focused = true;  // active until told otherwise: some drivers send no focus events
    bool minimised = false;
    std::string startupError;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_AudioDeviceID audio = 0;
    SDL_Joystick* joystick = nullptr;
    int lockFd = -1;

    // Pacing: vsync when the display runs at 60 Hz, else the limiter.
    bool vsync = false;
    bool limiter = true;
    long long nextFrame = 0;  // monotonic ns
    long long wakeMargin = WAKE_MARGIN_START_NS;
    Clock::time_point vsyncCheckStart;
    int vsyncCheckFrames = 0;  // frames presented since vsyncCheckStart

    // Without an audio device the voices follow this clock.
    Clock::time_point silentStart;
    long long silentSamples = 0;
};

SdlWindow kit;

std::string lockFolder() {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] == '/') return value;
    }
    return "/tmp";
}

// A second copy of the game is refused: the lock on a file named after the
// title is held for as long as the kit runs, and the system drops it when the
// process ends, however it ends.
bool takeSingleCopyLock() {
    std::string name;
    for (char c : kit.title) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    if (name.empty()) name = "game";
    std::string path = lockFolder() + "/" + name + ".lock";
    // The folder may be shared (/tmp): a link found there is never followed,
    // and only a plain file of our own counts as the lock.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return true;  // nowhere to keep a lock: do not stand in the way
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    kit.lockFd = fd;
    return true;
}

// Xlib ends the process with exit() when the connection to the display
// breaks (the X server went away). exit() runs the static destructors, which
// free the sounds while the audio thread still mixes them. The game instead
// says what happened in one line and ends at once, destructors unrun; its
// files are safe, since they are only written between frames on this very
// thread, always through a temporary file and a rename.
char lostDisplayLine[160];
size_t lostDisplayLength = 0;

int endOnLostDisplay(void*) {
    ssize_t ignored = write(STDERR_FILENO, lostDisplayLine, lostDisplayLength);
    (void)ignored;
    _exit(1);
}

// The X library is the one SDL loaded; the game does not link it itself.
void watchForLostDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    using IoErrorHandler = int (*)(void*);
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (setHandler != nullptr) {
        const int length = std::snprintf(lostDisplayLine, sizeof lostDisplayLine,
                                          "%s: lost the connection to the display\n", program_invocation_short_name);
        lostDisplayLength = length > 0 ? std::min<size_t>(static_cast<size_t>(length), sizeof lostDisplayLine - 1) : 0;
        setHandler(endOnLostDisplay);
    }
    dlclose(xlib);  // SDL keeps the library loaded
}

void releaseSingleCopyLock() {
    if (kit.lockFd >= 0) close(kit.lockFd);
    kit.lockFd = -1;
    coreReleaseLockFileGuard();
}

void audioCallback(void*, Uint8* stream, int length) {
    coreMixVoices(reinterpret_cast<int16_t*>(stream), length / static_cast<int>(MIX_CHANNELS * sizeof(int16_t)));
}

// Without an audio device, playback time passes all the same.
void advanceSilentVoices() {
    if (kit.audio != 0 || !kit.initialised) return;
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - kit.silentStart).count();
    long long target = elapsed * MIX_RATE / 1000000;
    if (target > kit.silentSamples) {
        coreAdvanceVoices(target - kit.silentSamples);
        kit.silentSamples = target;
    }
}

void openFirstJoystick() {
    if (kit.joystick != nullptr || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        kit.joystick = SDL_JoystickOpen(i);
        if (kit.joystick != nullptr) return;
    }
}

void handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        kit.closed = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: kit.closed = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: kit.focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: kit.focused = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: kit.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: kit.minimised = false; break;
        default: break;
        }
        break;
    case SDL_AUDIODEVICEREMOVED:
        // The sound device went away (headphones unplugged): playback time
        // goes on without it, so sounds still end and music still restarts.
        if (event.adevice.iscapture == 0 && kit.audio != 0 && event.adevice.which == kit.audio) {
            SDL_CloseAudioDevice(kit.audio);
            kit.audio = 0;
            kit.silentStart = Clock::now();
            kit.silentSamples = 0;
        }
        break;
    case SDL_JOYDEVICEADDED:
        openFirstJoystick();
        break;
    case SDL_JOYDEVICEREMOVED:
        if (kit.joystick != nullptr && SDL_JoystickInstanceID(kit.joystick) == event.jdevice.which) {
            SDL_JoystickClose(kit.joystick);
            kit.joystick = nullptr;
            openFirstJoystick();
        }
        break;
    default:
        break;
    }
}

void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

// Waits for events until `deadline`, handling them as they come.
void waitForEventsUntil(Clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(left, 50))) != 0) handleEvent(event);
        advanceSilentVoices();
    }
    drainEvents();
}

int displayRefreshRate() {
    SDL_DisplayMode mode;
    int display = kit.window != nullptr ? SDL_GetWindowDisplayIndex(kit.window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void destroyWindow() {
    if (kit.audio != 0) SDL_CloseAudioDevice(kit.audio);
    kit.audio = 0;
    if (kit.joystick != nullptr) SDL_JoystickClose(kit.joystick);
    kit.joystick = nullptr;
    if (kit.texture != nullptr) SDL_DestroyTexture(kit.texture);
    kit.texture = nullptr;
    if (kit.renderer != nullptr) SDL_DestroyRenderer(kit.renderer);
    kit.renderer = nullptr;
    if (kit.window != nullptr) SDL_DestroyWindow(kit.window);
    kit.window = nullptr;
    SDL_Quit();
}

int failStartup(const std::string& reason) {
    kit.startupError = reason;
    destroyWindow();
    releaseSingleCopyLock();
    return -1;
}

void setIcon() {
    if (kit.window == nullptr || kit.iconResource != GAME_ICON_RESOURCE) return;
    static uint32_t pixels[ICON_SIZE * ICON_SIZE];
    fillShipIcon(pixels);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, ICON_SIZE, ICON_SIZE, 32, ICON_SIZE * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(kit.window, icon);
    SDL_FreeSurface(icon);
}

void openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = MIX_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = MIX_CHANNELS;
    want.samples = 1024;
    want.callback = audioCallback;
    SDL_AudioSpec have{};
    kit.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (kit.audio != 0) SDL_PauseAudioDevice(kit.audio, 0);
}

// The graphics card is worth its weight only for vsync: on a display that
// runs at 60 Hz the frame goes out through an accelerated renderer that
// waits for the vertical blank. Elsewhere the frame is copied straight into
// the window (no graphics driver loaded at all) and the limiter paces it.
void createRenderer() {
    int rate = displayRefreshRate();
    if (rate >= 59 && rate <= 61) {
        kit.renderer = SDL_CreateRenderer(kit.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        SDL_RendererInfo info;
        kit.vsync = kit.renderer != nullptr && SDL_GetRendererInfo(kit.renderer, &info) == 0 &&
                    (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    if (kit.renderer == nullptr) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        kit.renderer = SDL_CreateRenderer(kit.window, -1, SDL_RENDERER_SOFTWARE);
        kit.vsync = false;
    }
    kit.limiter = !kit.vsync;
    kit.nextFrame = monotonicNs();
    kit.vsyncCheckStart = Clock::now();
    kit.vsyncCheckFrames = 0;
}

void sleepUntil(long long deadline) {
    timespec when{};
    when.tv_sec = static_cast<time_t>(deadline / 1000000000LL);
    when.tv_nsec = static_cast<long>(deadline % 1000000000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
}

// Sleeps to a fixed point before the next frame is due, on the monotonic
// clock, then spins the last stretch: only as long as the wake-ups have
// lately needed, a few tens of microseconds on an idle machine. A frame that
// is late does not make the next ones hurry.
void waitForFrameSlot() {
    kit.nextFrame += FRAME_NS;
    const long long now = monotonicNs();
    if (kit.nextFrame < now - FRAME_NS) kit.nextFrame = now;
    const long long wake = kit.nextFrame - kit.wakeMargin;
    if (wake > now) {
        sleepUntil(wake);
        const long long lateness = monotonicNs() - wake;
        kit.wakeMargin += lateness > kit.wakeMargin ? WAKE_MARGIN_UP_NS : -WAKE_MARGIN_DOWN_NS;
        kit.wakeMargin = std::clamp(kit.wakeMargin, WAKE_MARGIN_MIN_NS, WAKE_MARGIN_MAX_NS);
    }
    while (monotonicNs() < kit.nextFrame) {
    }
}

}  // namespace

std::string platformBaseFolder() {
    static std::string base;
    static bool known = false;
    if (!known) {
        char* path = SDL_GetBasePath();
        if (path != nullptr) {
            base = path;
            SDL_free(path);
        }
        known = true;
    }
    return base;
}

ssize_t platformWrite(int fd, const void* bytes, size_t size) { return write(fd, bytes, size); }

int platformFlush(int fd, const std::string&) { return fsync(fd); }

int platformRenameNoReplace(int folderFd, const std::string&, const char* from, const char* to) {
    return renameat2(folderFd, from, folderFd, to, RENAME_NOREPLACE);
}

void platformReport(const std::string& line) {
    // One write, so that lines from the sound decoders never interleave.
    std::string text = std::string(program_invocation_short_name) + ": " + line + "\n";
    ssize_t ignored = write(STDERR_FILENO, text.data(), text.size());
    (void)ignored;
}

int SetLogFileOutput(int) { return 0; }  // the kit writes no log at all

int SetWindowTitle(const char* title) {
    if (title == nullptr) return -1;
    kit.title = title;
    if (kit.window != nullptr) SDL_SetWindowTitle(kit.window, title);
    return 0;
}

int SetWindowIconResource(int resourceId) {
    kit.iconResource = resourceId;
    setIcon();
    return resourceId == GAME_ICON_RESOURCE ? 0 : -1;
}

int ChangeWindowMode(int windowed) {
    kit.windowed = windowed != 0;
    if (kit.window != nullptr) SDL_SetWindowFullscreen(kit.window, kit.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return 0;
}

int InitializeKit() {
    if (kit.initialised) return 0;
    // Before SDL or the music decoders start threads: left to itself, the C
    // library gives each thread that allocates while others do an arena of
    // its own, 64 MB of address space each, and eight decoders would keep
    // the game from starting under a limit on its address space. Their
    // allocations are few; one arena serves them all.
    coreShareAllocatorArena();
    kit.startupError.clear();
    if (!takeSingleCopyLock()) return failStartup("another copy of " + kit.title + " is already running");
    // Two copies that share a Data folder would overwrite each other's files,
    // whatever their environment: the guard on the lock file in that folder
    // holds that off.
    if (coreTakeLockFileGuard() == LockFileGuard::Busy)
        return failStartup("another copy of " + kit.title + " is already running with the Data folder " +
                           ResolveDataPath("Data"));

    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return failStartup(std::string("cannot open the window: ") + SDL_GetError());
    // With no display SDL falls back on drivers that show nothing; those
    // count only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strstr(asked, driver) == nullptr))
        return failStartup("cannot open the window: no display found");
    kit.window = SDL_CreateWindow(kit.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT,
                                  SDL_WINDOW_SHOWN | (kit.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP));
    if (kit.window == nullptr) return failStartup(std::string("cannot open the window: ") + SDL_GetError());
    setIcon();
    watchForLostDisplay();
    createRenderer();
    if (kit.renderer == nullptr) return failStartup(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(kit.renderer, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT);
    kit.texture = SDL_CreateTexture(kit.renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT);
    if (kit.texture == nullptr) return failStartup(std::string("cannot draw in the window: ") + SDL_GetError());

    // Joypad and sound are welcome but not needed.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) openFirstJoystick();
    openAudio();

    kit.initialised = true;
    kit.closed = false;
    kit.focused = true;
    kit.minimised = false;
    kit.silentStart = Clock::now();
    kit.silentSamples = 0;
    kit.nextFrame = monotonicNs();
    kit.vsyncCheckStart = Clock::now();
    kit.vsyncCheckFrames = 0;
    // Seeded once, from the millisecond clock.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    coreSeedRandom(static_cast<uint32_t>(ms.count()));
    return 0;
}

int HoldsSingleCopyGuard() { return kit.initialised && coreHoldsLockFileGuard() ? 1 : 0; }

const char* KitStartupError() { return kit.startupError.empty() ? nullptr : kit.startupError.c_str(); }

int SelectDrawTarget(int target) { return target == DRAW_TARGET_BACK ? 0 : -1; }

int SetScreenMode(int width, int height, int, int) {
    return width == KIT_SCREEN_WIDTH && height == KIT_SCREEN_HEIGHT ? 0 : -1;
}

int ShutdownKit() {
    if (kit.initialised) destroyWindow();
    const bool soundsReleased = coreReleaseAllSounds();
    releaseSingleCopyLock();
    kit.initialised = false;
    // A decoder kept in the decoding library was given up when the game
    // ended: joining it would wait for ever, and the static destructors
    // would free what it may still touch. With the window, the audio thread
    // and the locks gone, the game ends here, as on a lost display; its
    // files are safe, written only when made, through a temporary file and
    // a rename.
    if (!soundsReleased) _exit(0);
    return 0;
}

int PumpMessages() {
    if (!kit.initialised) return -1;
    drainEvents();
    // The game stands still while its window is minimised or in the background.
    while (!kit.closed && (kit.minimised || !kit.focused)) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 50) != 0) handleEvent(event);
        advanceSilentVoices();
        kit.nextFrame = monotonicNs();
    }
    advanceSilentVoices();
    return kit.closed ? -1 : 0;
}

int PresentFrame() {
    if (!kit.initialised) return -1;
    // While sounds are still being decoded the window is answered: a close
    // (or SIGTERM, which SDL turns into one) stops the decoders, and the
    // game ends at its next PumpMessages instead of after the decoding,
    // without any decoder the stop had to give up on.
    while (!coreWaitForLoading(20)) {
        drainEvents();
        if (kit.closed) {
            coreStopLoading();
            break;
        }
    }
    if (SDL_UpdateTexture(kit.texture, nullptr, coreFrame(), KIT_SCREEN_WIDTH * sizeof(uint32_t)) != 0) return -1;
    SDL_RenderClear(kit.renderer);
    SDL_RenderCopy(kit.renderer, kit.texture, nullptr, nullptr);
    if (kit.limiter) waitForFrameSlot();
    SDL_RenderPresent(kit.renderer);
    if (kit.vsync && !kit.limiter && ++kit.vsyncCheckFrames == VSYNC_CHECK_FRAMES) {
        // A driver that accepts vsync but does not wait for the display would
        // run the game too fast: then the limiter takes over.
        auto now = Clock::now();
        if (now - kit.vsyncCheckStart < VSYNC_CHECK_FRAMES * FRAME_PERIOD * 3 / 4) {
            kit.limiter = true;
            kit.nextFrame = monotonicNs();
        }
        kit.vsyncCheckStart = now;
        kit.vsyncCheckFrames = 0;
    }
    advanceSilentVoices();
    return 0;
}

int WaitMilliseconds(int milliseconds) {
    if (!kit.initialised) {
        if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
        return 0;
    }
    waitForEventsUntil(Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0)));
    kit.nextFrame = monotonicNs();
    return 0;
}

int ReadKeyboardState(unsigned char keys[KIT_KEY_COUNT]) {
    if (keys == nullptr) return -1;
    std::memset(keys, 0, KIT_KEY_COUNT);
    if (!kit.initialised) return -1;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (state == nullptr) return -1;
    for (int scancode = 0; scancode < count; ++scancode) {
        if (!state[scancode]) continue;
        int code = kitKeyCodeFromScancode(scancode);
        if (code >= 0) keys[code] = 1;
    }
    return 0;
}

int ReadJoypadState(int pad) {
    if (pad != 1 || !kit.initialised || kit.joystick == nullptr) return 0;
    bool buttons[JOYPAD_MAX_BUTTONS] = {};
    int count = std::min(SDL_JoystickNumButtons(kit.joystick), JOYPAD_MAX_BUTTONS);
    for (int i = 0; i < count; ++i) buttons[i] = SDL_JoystickGetButton(kit.joystick, i) != 0;
    int axisX = SDL_JoystickNumAxes(kit.joystick) > 0 ? SDL_JoystickGetAxis(kit.joystick, 0) : 0;
    int axisY = SDL_JoystickNumAxes(kit.joystick) > 1 ? SDL_JoystickGetAxis(kit.joystick, 1) : 0;
    int hat = SDL_JoystickNumHats(kit.joystick) > 0 ? SDL_JoystickGetHat(kit.joystick, 0) : SDL_HAT_CENTERED;
    return joypadMaskFrom(axisX, axisY, hat, buttons, count);
}
