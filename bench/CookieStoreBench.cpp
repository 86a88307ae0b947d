// The HTTP client's first use of a cookie file of 150,000 stored cookies (read, bounded, handed to the
// first request) beside reading the same file's bytes alone, so that what the store adds to the first
// request's start can be read off.

#include "support/RatioReporter.h"

#include "engine/network/CookieStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string& cookieFile()
{
    static const std::string path = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pomu-bench-cookies";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / "cookies.txt").string();
        // 100,000 of one domain, 49,900 over 998 domains, 100 of the host asked for.
        std::ofstream out(file, std::ios::trunc);
        out << "# Netscape HTTP Cookie File\n";
        const auto line = [&out](const std::string& domain, int i) {
            out << domain << "\tFALSE\t/\tFALSE\t4102444800\tname" << i << "\tvalue" << i << "\n";
        };
        for (int i = 0; i < 100'000; ++i)
            line("one.test", i);
        for (int d = 0; d < 998; ++d)
            for (int i = 0; i < 50; ++i)
                line("host" + std::to_string(d) + ".test", i);
        for (int i = 0; i < 100; ++i)
            line("127.0.0.1", i);
        return file;
    }();
    return path;
}

void FileBytes(benchmark::State& state)
{
    for (auto _ : state) {
        std::ifstream in(cookieFile(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}

void FirstHandout(benchmark::State& state)
{
    for (auto _ : state) {
        engine::network::CookieStore store(cookieFile(), false);
        const engine::network::CookieStore::Handout handout = store.handOut("http://127.0.0.1/first");
        if (handout.lines.size() != engine::network::CookieStore::MAX_PER_DOMAIN) {
            state.SkipWithError("the store handed out another number of cookies");
            break;
        }
    }
}

BENCHMARK(FileBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstHandout)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    pomubench::RatioReporter reporter({
        {"FirstHandout/real_time", "FileBytes/real_time", "a 150,000-cookie file's first use"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::path(cookieFile()).parent_path());
    return 0;
}
