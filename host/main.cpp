// Desktop host: boots the library headlessly and runs it for a number of frames.
//
//   pomu_host [--frames N] [--frame-size WxH]

#include "engine/Director.h"
#include "engine/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    int frames = 600;
    float frameWidth = 750.0f;
    float frameHeight = 1334.0f;
};

bool parse(int argc, char** argv, Options& out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            out.frames = std::atoi(argv[++i]);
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
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: pomu_host [--frames N] [--frame-size WxH]\n");
        return 2;
    }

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
