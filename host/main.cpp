// Desktop host: boots the library headlessly and runs it for a number of frames, or
// plays a sample stage on the board.
//
//   pomu_host [--frames N] [--frame-size WxH] [--writable DIR]
//   pomu_host play [--stage ID] [--seed N] [--board] [--resources DIR]
//
// Without --writable the run writes into a fresh temporary directory, removed
// at exit, so a demo run never touches the user's files.

#include "HeadlessPlay.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"

#include <filesystem>
#include <system_error>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    int frames = 600;
    float frameWidth = 750.0f;
    float frameHeight = 1334.0f;
    std::string writablePath;
};

// A temporary writable directory for the run, removed when the host ends.
class RunDirectory {
public:
    explicit RunDirectory(const std::string& given)
    {
        if (!given.empty()) {
            _path = given;
            std::filesystem::create_directories(_path);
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

bool parse(int argc, char** argv, Options& out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            out.frames = std::atoi(argv[++i]);
        } else if (arg == "--writable" && hasValue) {
            out.writablePath = argv[++i];
        } else if (arg == "--frame-size" && hasValue) {
            if (std::sscanf(argv[++i], "%fx%f", &out.frameWidth, &out.frameHeight) != 2)
                return false;
        } else {
            return false;
        }
    }
    return out.frames >= 0 && out.frameWidth > 0 && out.frameHeight > 0;
}

} // namespace

int main(int argc, char** argv)
{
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
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: pomu_host [--frames N] [--frame-size WxH] [--writable DIR]\n");
        return 2;
    }

    RunDirectory writable(options.writablePath);
    if (writable.path().empty()) {
        std::fprintf(stderr, "pomu_host: no writable directory\n");
        return 1;
    }
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    // Screens whose art is not shipped still open, take taps and close by their labels.
    ss::setLenientMode(true);

    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(options.frameWidth, options.frameHeight);
    director->setDesignResolutionSize(750.0f, 1334.0f, engine::ResolutionPolicy::SHOW_ALL);
    director->runWithScene(engine::Scene::create());

    for (int i = 0; i < options.frames && !director->isEndRequested(); ++i)
        director->mainLoop();

    std::printf("pomu_host: ran %llu frames\n", static_cast<unsigned long long>(director->getTotalFrames()));
    director->reset();
    return 0;
}
