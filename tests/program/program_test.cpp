// The real program on a real X server (Xvfb) with SDL's dummy audio: its
// window appears, it presents frames, a close request from the window
// manager ends it with status 0, and it refuses to start without a display
// or as a second copy.
#include <gtest/gtest.h>
// After gtest: Xlib defines macros (None, Bool, Status) that gtest's own names would meet.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/files.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts a program with the given environment and working folder; its
// standard output and error go to `logFile`.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& folder,
            const fs::path& logFile) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    // Nothing outlives a test run that is cut short.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(folder.c_str()) != 0) _exit(126);
    int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
        dup2(log, 1);
        dup2(log, 2);
    }
    int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) dup2(devnull, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
}

// Nothing here is there the moment it is asked for: the server, the window,
// its properties, its pictures and the children's ends all come in their own
// time, later still on a busy machine. Each read waits for its condition
// with a deadline this generous; a passing run never uses much of it.
constexpr auto PATIENCE = 60s;

// Polls `ready` until it holds or `limit` has passed; whether it held.
template <typename Ready>
bool waitUntil(std::chrono::milliseconds limit, Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
}

// Waits for a child to end; -1 when it did not end in time.
int waitForExit(pid_t pid, std::chrono::milliseconds limit, bool* timedOut = nullptr) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (timedOut != nullptr) *timedOut = false;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            if (timedOut != nullptr) *timedOut = true;
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
}

void stopChild(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string basicEnv(const char* name) {
    const char* value = std::getenv(name);
    return std::string(name) + "=" + (value != nullptr ? value : "");
}

// The top-level window whose title is `title`, or 0.
Window findWindow(Display* display, Window root, const char* title) {
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
        if (found == 0) found = findWindow(display, children[i], title);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Windows come and go while the program starts: a window that vanished
// between two requests is not an error here.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

struct ProgramFixture : ::testing::Test {
    fixtures::TempFolder temp{"korvath-program"};
    const fs::path folder = temp.path;  // the program and its Data folder
    fs::path runtime;       // where the single-copy lock lives
    pid_t xvfb = -1;
    std::string display;

    void SetUp() override {
        runtime = folder / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        // A copy of the program with its own Data folder: the images and
        // sounds of the build, and a Dat folder of its own.
        fs::copy_file(KORVATH_PROGRAM, folder / "korvath");
        fs::create_directories(folder / "Data" / "Dat");
        fs::path data = fs::path(KORVATH_PROGRAM).parent_path() / "Data";
        for (const char* sub : {"Graphic", "Sound", "Music"})
            if (fs::exists(data / sub)) fs::create_directory_symlink(data / sub, folder / "Data" / sub);
        startXvfb();
    }

    void TearDown() override {
        TearDownGame();
        stopChild(xvfb);
        // The folder goes with the fixture.
    }

    void startXvfb() {
        // Xvfb picks a free display number itself and writes it to the pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fds[0]);
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        xvfb = pid;
        // The number comes once the server listens; a server that dies
        // closes the pipe, one that hangs runs into the deadline.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{fds[0], POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display = ":" + number;
    }

    std::vector<std::string> programEnv(bool withDisplay = true) {
        std::vector<std::string> env = {basicEnv("PATH"), basicEnv("HOME"), "SDL_AUDIODRIVER=dummy",
                                        "XDG_RUNTIME_DIR=" + runtime.string()};
        if (withDisplay) env.push_back("DISPLAY=" + display);
        // A sanitizer build of the program reads its settings from these. Its
        // leak check stays off: the X and D-Bus libraries that SDL loads and
        // unloads again keep allocations that cannot be told apart from the
        // program's once they are gone. The headless tests check the game's
        // own code for leaks.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":detect_leaks=0");
        if (std::getenv("UBSAN_OPTIONS") != nullptr) env.push_back(basicEnv("UBSAN_OPTIONS"));
        return env;
    }

    // Started from the root folder: the program must find Data beside itself.
    pid_t startProgram(const fs::path& log, bool withDisplay = true) {
        return spawn({(folder / "korvath").string()}, programEnv(withDisplay), "/", log);
    }

    // The game started under Xvfb, with a connection to the same server.
    pid_t game = -1;
    Display* x = nullptr;
    Window window = 0;

    void startGameAndFindWindow() {
        game = startProgram(folder / "game.log");
        XSetErrorHandler(ignoreXErrors);
        x = XOpenDisplay(display.c_str());
        ASSERT_NE(x, nullptr);
        waitUntil(PATIENCE, [&] { return (window = findWindow(x, DefaultRootWindow(x), "Korvath")) != 0; });
        ASSERT_NE(window, 0u) << "no window titled Korvath; program log:\n" << readText(folder / "game.log");
    }

    void expectStillRunning() {
        bool running = false;
        waitForExit(game, 1ms, &running);
        ASSERT_TRUE(running) << "the program ended by itself:\n" << readText(folder / "game.log");
    }

    // Every fourth pixel of the window in each direction; empty while the
    // window cannot be read (not yet mapped).
    std::vector<unsigned long> windowSamples() {
        XImage* image = XGetImage(x, window, 0, 0, 640, 480, AllPlanes, ZPixmap);
        if (image == nullptr) return {};
        std::vector<unsigned long> samples;
        for (int py = 0; py < 480; py += 4)
            for (int px = 0; px < 640; px += 4) samples.push_back(XGetPixel(image, px, py) & 0xFFFFFF);
        XDestroyImage(image);
        return samples;
    }

    // Pixels of the window that are not black, among the samples.
    int litPixels() {
        int lit = 0;
        for (unsigned long pixel : windowSamples()) lit += pixel != 0;
        return lit;
    }

    // With the build's pictures: waits until the title shows, which is when
    // loading is over and the main loop runs.
    void waitForTitle() {
        if (!fs::exists(folder / "Data" / "Graphic")) return;
        EXPECT_TRUE(waitUntil(PATIENCE, [&] { return litPixels() > 100; })) << "the title picture is not on screen";
    }

    // The window's icon property once the program has set it: width, height
    // and 32 x 32 ARGB pixels, each in a C long.
    std::vector<unsigned long> windowIcon() {
        const Atom iconAtom = XInternAtom(x, "_NET_WM_ICON", False);
        std::vector<unsigned long> icon;
        waitUntil(PATIENCE, [&] {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(x, window, iconAtom, 0, 2 + 32 * 32, False, AnyPropertyType, &type, &format,
                                   &items, &after, &data) == Success &&
                data != nullptr) {
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                icon.assign(longs, longs + items);
            }
            if (data != nullptr) XFree(data);
            return !icon.empty();
        });
        return icon;
    }

    // What a window manager sends when the player closes the window.
    void requestClose() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
        XFlush(x);
    }

    // Waits for the game to end; its status, or -1 when it did not end.
    int gameStatus(std::chrono::milliseconds limit) {
        bool hung = false;
        int status = waitForExit(game, limit, &hung);
        if (hung) stopChild(game);
        game = -1;
        return status;
    }

    // Keys through the XTEST extension, as a keyboard would type them.
    int xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_t tool = spawn(argv, {basicEnv("PATH"), "DISPLAY=" + display}, "/", folder / "xdotool.log");
        return waitForExit(tool, PATIENCE);
    }

    void TearDownGame() {
        if (game > 0) stopChild(game);
        if (x != nullptr) XCloseDisplay(x);
        game = -1;
        x = nullptr;
    }
};

TEST_F(ProgramFixture, WindowAppearsShowsFramesAndClosesCleanly) {
    startGameAndFindWindow();
    XWindowAttributes attributes;
    ASSERT_NE(XGetWindowAttributes(x, window, &attributes), 0);
    EXPECT_EQ(attributes.width, 640);
    EXPECT_EQ(attributes.height, 480);

    // The icon, set a moment after the window appears: 32 x 32 pixels, not
    // all of them see-through.
    const std::vector<unsigned long> icon = windowIcon();
    ASSERT_FALSE(icon.empty()) << "no window icon";
    ASSERT_EQ(icon.size(), 2u + 32 * 32);
    EXPECT_EQ(icon[0], 32u);
    EXPECT_EQ(icon[1], 32u);
    int opaque = 0;
    // Format 32 comes back as C longs, sign-extended on 64-bit machines.
    for (size_t i = 2; i < icon.size(); ++i) opaque += ((icon[i] & 0xFFFFFFFFul) >> 24) == 0xFF;
    EXPECT_GT(opaque, 100);

    // With the build's pictures the title comes on screen once everything
    // is loaded; the loop keeps running.
    waitForTitle();
    std::this_thread::sleep_for(500ms);
    expectStillRunning();

    // A second copy is refused with a reason and a failing status.
    fs::path secondLog = folder / "second.log";
    pid_t second = startProgram(secondLog);
    bool secondHung = false;
    int secondStatus = waitForExit(second, PATIENCE, &secondHung);
    if (secondHung) stopChild(second);
    EXPECT_FALSE(secondHung);
    EXPECT_NE(secondStatus, 0);
    EXPECT_NE(readText(secondLog).find("already running"), std::string::npos) << readText(secondLog);

    requestClose();
    EXPECT_EQ(gameStatus(PATIENCE), 0) << "the program did not end cleanly on the close request:\n"
                                  << readText(folder / "game.log");
    TearDownGame();

    // The button file was written beside the program, not in the working folder.
    fs::path config = folder / "Data" / "Dat" / "Config.dat";
    ASSERT_TRUE(fs::exists(config));
    EXPECT_EQ(fs::file_size(config), 12u);
    EXPECT_FALSE(fs::exists("/Data/Dat/Config.dat"));
}

// Holding Down on the title moves the cursor once a cycle, each move after
// the menu's 300 ms wait, so the program spends all but a few milliseconds
// of every cycle inside a wait, where window messages keep flowing. Nothing
// here makes the close arrive inside a wait: it lands there in most runs,
// and otherwise between two waits, where the main loop takes it. What the
// test shows is that a close requested while the menu waits after every
// move ends the program with status 0. A program that dropped a close
// arriving in a wait fails it in most runs, not in every one; a program
// that takes the close in both places passes it however the timing falls.
TEST_F(ProgramFixture, ACloseWhileAHeldKeyKeepsTheMenuWaitingEndsTheProgram) {
    // The cursor is what shows where the program is; the build's pictures
    // come with the test program.
    ASSERT_TRUE(fs::exists(folder / "Data" / "Graphic")) << "no pictures: the cursor cannot be seen";
    startGameAndFindWindow();
    waitForTitle();
    ASSERT_EQ(xdotool({"mousemove", "--window", std::to_string(window), "320", "240"}), 0);
    std::vector<unsigned long> shown = windowSamples();
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(xdotool({"keydown", "Down"}), 0);
    const auto nextMove = [&] {
        return waitUntil(PATIENCE, [&] {
            std::vector<unsigned long> now = windowSamples();
            if (now.empty() || now == shown) return false;
            shown = std::move(now);
            return true;
        });
    };
    // The first move shows that the key reached the game; the second that
    // the held key goes on moving it, wait after wait.
    ASSERT_TRUE(nextMove()) << "the held Down key changed nothing on screen";
    ASSERT_TRUE(nextMove()) << "the cursor moved once and stopped";
    expectStillRunning();
    // A close lost in the wait would leave the game running with Down held.
    requestClose();
    int status = gameStatus(PATIENCE);
    xdotool({"keyup", "Down"});
    EXPECT_EQ(status, 0) << readText(folder / "game.log");
    TearDownGame();
}

TEST_F(ProgramFixture, TheSingleCopyLockNeverFollowsALink) {
    // Someone has put a link where the lock file goes, pointing at a file
    // of theirs to be made. The game must not make it, and still runs.
    const fs::path target = folder / "made-through-the-link";
    fs::create_symlink(target, runtime / "Korvath.lock");
    startGameAndFindWindow();
    waitForTitle();
    expectStillRunning();
    requestClose();
    EXPECT_EQ(gameStatus(PATIENCE), 0) << readText(folder / "game.log");
    TearDownGame();
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(runtime / "Korvath.lock"));
}

// The lines of a text, without empty ones.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST_F(ProgramFixture, LosingTheDisplayEndsTheGameWithOneLineAndAFailingStatus) {
    startGameAndFindWindow();
    waitForTitle();
    expectStillRunning();
    const std::optional<std::vector<uint8_t>> config = fixtures::readBytes(folder / "Data" / "Dat" / "Config.dat");
    ASSERT_TRUE(config.has_value());
    // The X server goes away while the title music plays.
    XCloseDisplay(x);
    x = nullptr;
    stopChild(xvfb);
    xvfb = -1;
    bool hung = false;
    int status = waitForExit(game, 20s, &hung);
    if (hung) stopChild(game);
    game = -1;
    const std::string log = readText(folder / "game.log");
    ASSERT_FALSE(hung) << "the game went on without its display:\n" << log;
    // An exit status, not a signal (a crash counts 128 and up here).
    EXPECT_GT(status, 0) << log;
    EXPECT_LT(status, 128) << log;
    const std::vector<std::string> lines = linesOf(log);
    ASSERT_EQ(lines.size(), 1u) << log;
    EXPECT_NE(lines[0].find("display"), std::string::npos) << log;
    EXPECT_EQ(fixtures::readBytes(folder / "Data" / "Dat" / "Config.dat"), config);
}

TEST_F(ProgramFixture, TwoCopiesSharingTheDataFolderAreRefusedWhateverTheirEnvironment) {
    startGameAndFindWindow();
    waitForTitle();
    // The second copy has a runtime and a temporary folder of its own, and
    // is started through a link to the game's folder.
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(folder, folder.parent_path() / (folder.filename().string() + "-link"));
    const fs::path linked = folder.parent_path() / (folder.filename().string() + "-link") / "korvath";
    std::vector<std::string> env = programEnv();
    for (std::string& e : env)
        if (e.rfind("XDG_RUNTIME_DIR=", 0) == 0) e = "XDG_RUNTIME_DIR=" + elsewhere.string();
    env.push_back("TMPDIR=" + elsewhere.string());
    fs::path secondLog = folder / "second.log";
    pid_t second = spawn({linked.string()}, env, "/", secondLog);
    bool secondHung = false;
    int secondStatus = waitForExit(second, 20s, &secondHung);
    if (secondHung) stopChild(second);
    fs::remove(folder.parent_path() / (folder.filename().string() + "-link"));
    EXPECT_FALSE(secondHung);
    EXPECT_NE(secondStatus, 0);
    const std::string text = readText(secondLog);
    EXPECT_NE(text.find("already running"), std::string::npos) << text;
    EXPECT_NE(text.find("Data"), std::string::npos) << text;
    expectStillRunning();
    requestClose();
    EXPECT_EQ(gameStatus(20s), 0) << readText(folder / "game.log");
}

TEST_F(ProgramFixture, MissingDataIsReportedFileByFileAndTheGameStillRuns) {
    // Neither pictures nor sounds, and a named pipe for the button file.
    for (const char* sub : {"Graphic", "Sound", "Music"}) fs::remove(folder / "Data" / sub);
    ASSERT_EQ(mkfifo((folder / "Data" / "Dat" / "Config.dat").c_str(), 0600), 0);
    startGameAndFindWindow();
    // The game runs its loop: the close request is answered.
    requestClose();
    EXPECT_EQ(gameStatus(20s), 0) << readText(folder / "game.log");
    const std::vector<std::string> lines = linesOf(readText(folder / "game.log"));
    int pictures = 0, sounds = 0, config = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("korvath: cannot load " + (folder / "Data").string() + "/", 0), 0u) << line;
        pictures += line.find("/Data/Graphic/") != std::string::npos && line.find("no such file") != std::string::npos;
        sounds += (line.find("/Data/Sound/") != std::string::npos || line.find("/Data/Music/") != std::string::npos) &&
                  line.find("no such file") != std::string::npos;
        config += line.find("Config.dat: not a regular file") != std::string::npos;
    }
    EXPECT_GT(pictures, 30);
    EXPECT_GT(sounds, 15);
    EXPECT_EQ(config, 1);
    EXPECT_EQ(static_cast<int>(lines.size()), pictures + sounds + config);
}

TEST_F(ProgramFixture, AFailedSaveIsOneLineOnStderrAndTheGameRunsOn) {
    // The folder the data files go to is a link to nowhere: the button file
    // written at every start cannot be saved.
    fs::remove(folder / "Data" / "Dat");
    fs::create_symlink(folder / "nowhere", folder / "Data" / "Dat");
    startGameAndFindWindow();
    waitForTitle();
    expectStillRunning();
    requestClose();
    EXPECT_EQ(gameStatus(PATIENCE), 0) << readText(folder / "game.log");
    const std::vector<std::string> lines = linesOf(readText(folder / "game.log"));
    ASSERT_EQ(lines.size(), 1u) << readText(folder / "game.log");
    EXPECT_EQ(lines[0], "korvath: cannot save " + (folder / "Data" / "Dat" / "Config.dat").string() +
                            ": No such file or directory");
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

TEST_F(ProgramFixture, WithoutADisplayItSaysWhyAndFails) {
    fs::path log = folder / "nodisplay.log";
    pid_t game = startProgram(log, false);
    bool hung = false;
    int status = waitForExit(game, PATIENCE, &hung);
    if (hung) stopChild(game);
    EXPECT_FALSE(hung);
    EXPECT_NE(status, 0);
    std::string text = readText(log);
    EXPECT_NE(text.find("display"), std::string::npos) << text;
}

}  // namespace
