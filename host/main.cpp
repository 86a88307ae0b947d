// Desktop host: boots the library headlessly, the way the app boots it.
//
//   pomu_host [start] [--frame-size WxH] [--writable DIR] [--resources DIR] [--timeout SECONDS]
//   pomu_host play [--stage ID] [--seed N] [--board] [--skills] [--window] [--verbose] [--resources DIR]
//
// "start" (also what no command means) starts the local game server in this
// process with the sample data of Resources/sample and walks the game from the
// splash through title, loading and resource download to the map (printing
// the create code it opened with, its buttons and its badges, then scrolling
// it end to end with the areas built at each step), to the sample event map and
// one of its stages played to its result and back, through its gacha button
// to the gacha window (every page turned, one draw) and back to the map, then
// into the next stage's start dialog and its play, printing each step; it ends
// when the map is tappable after the result road. Without --writable the run writes into a fresh temporary
// directory, removed at exit, so a demo run never touches the user's files.
//
// "play" plays a sample stage of Resources/play headless with an auto-player,
// printing each move and the end; --skills fires the companions' skills, --window
// plays it in the puzzle window against an in-process game server and prints
// the result sent, the close code and the scene it leads to.

#include "host/DemoRun.h"
#include "host/HeadlessPlay.h"

#include "engine/FileUtils.h"

#include <filesystem>
#include <system_error>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef POMU_RESOURCES_DIR
#define POMU_RESOURCES_DIR "Resources"
#endif

namespace {

struct Options
{
    std::string command = "start";
    float frameWidth = 750.0f;
    float frameHeight = 1334.0f;
    std::string writablePath;
    std::string resourcesPath = POMU_RESOURCES_DIR;
    int timeoutSeconds = 180;
};

// A temporary writable directory for the run, removed when the host ends.
class RunDirectory
{
  public:
    explicit RunDirectory(const std::string& given)
    {
        if (!given.empty()) {
            _path = given;
            std::error_code ec;
            std::filesystem::create_directories(_path, ec);
            if (ec)
                _path.clear();
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "pomu-host-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            _path = pattern;
            _owned = true;
        }
    }
    ~RunDirectory()
    {
        std::error_code ec;
        if (_owned)
            std::filesystem::remove_all(_path, ec);
    }
    [[nodiscard]] const std::string& path() const { return _path; }

  private:
    std::string _path;
    bool _owned = false;
};

// False, with the reason, for anything that is not a known command or option with a good value.
bool parse(int argc, char** argv, Options& out, std::string& why)
{
    int i = 1;
    if (i < argc && argv[i][0] != '-')
        out.command = argv[i++];
    if (out.command != "start") {
        why = "unknown command \"" + out.command + "\"";
        return false;
    }
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--writable" && arg != "--resources" && arg != "--frame-size" && arg != "--timeout") {
            why = arg.rfind("-", 0) == 0 ? "unknown option \"" + arg + "\"" : "\"" + arg + "\" is not an option";
            return false;
        }
        if (i + 1 >= argc) {
            why = "\"" + arg + "\" needs a value";
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--writable") {
            out.writablePath = value;
        } else if (arg == "--resources") {
            out.resourcesPath = value;
        } else if (arg == "--frame-size") {
            char rest = 0;
            if (std::sscanf(value.c_str(), "%fx%f%c", &out.frameWidth, &out.frameHeight, &rest) != 2 ||
                out.frameWidth <= 0 || out.frameHeight <= 0) {
                why = "--frame-size wants WIDTHxHEIGHT, got \"" + value + "\"";
                return false;
            }
        } else if (arg == "--timeout") {
            char* end = nullptr;
            const long seconds = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || seconds <= 0 || seconds > 3600) {
                why = "--timeout wants whole seconds from 1 to 3600, got \"" + value + "\"";
                return false;
            }
            out.timeoutSeconds = static_cast<int>(seconds);
        }
    }
    return true;
}

void printUsage(std::FILE* to)
{
    std::fprintf(to, "usage: pomu_host [start] [--frame-size WxH] [--writable DIR] [--resources DIR] [--timeout SECONDS]\n"
                     "       pomu_host play [--stage ID] [--seed N] [--board] [--skills] [--window] [--verbose] "
                     "[--resources DIR]\n");
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printUsage(stdout);
            return 0;
        }
    }
    if (argc >= 2 && std::strcmp(argv[1], "play") == 0) {
        RunDirectory writable("");
        if (writable.path().empty()) {
            std::fprintf(stderr, "pomu_host: no writable directory\n");
            return 1;
        }
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        return pomuhost::runPlayCommand(std::vector<std::string>(argv + 2, argv + argc), POMU_RESOURCES_DIR);
    }
    Options options;
    std::string why;
    if (!parse(argc, argv, options, why)) {
        std::fprintf(stderr, "pomu_host: %s\n", why.c_str());
        printUsage(stderr);
        return 2;
    }
    RunDirectory writable(options.writablePath);
    if (writable.path().empty()) {
        std::fprintf(stderr, "pomu_host: no writable directory\n");
        return 1;
    }
    pomuhost::DemoOptions demo;
    demo.resourcesDir = std::filesystem::absolute(options.resourcesPath).string();
    demo.writableDir = writable.path();
    demo.frameWidth = options.frameWidth;
    demo.frameHeight = options.frameHeight;
    demo.timeoutSeconds = options.timeoutSeconds;
    demo.print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    return pomuhost::runStart(demo);
}
