// Extracting a 20 MB archive of small files through ZipFile, beside the same
// archive extracted by a bare minizip loop (no name checks, no temporary
// files), as a ratio.

#include "engine/ZipFile.h"

#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <unzip.h>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int FILE_COUNT = 5120;
// The product with FILE_COUNT is 20,971,520 bytes, which both benchmarks report as the work of one
// iteration.
constexpr size_t FILE_SIZE = 4096; // 5120 x 4 KB of barely compressible bytes: about 20 MB of archive

// The archive and the output directories, made once and removed at exit.
struct Fixture {
    fs::path root;
    std::string archive;

    Fixture()
    {
        std::string pattern = (fs::temp_directory_path() / "pomu-zipbench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, hence the writable string, and creates
        // a directory with an unused name, so parallel runs do not collide.
        if (!mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        archive = (root / "bench.zip").string();
        zipFile zf = zipOpen64(archive.c_str(), APPEND_STATUS_CREATE);
        // The fixed seed makes the same archive contents on every run.
        std::mt19937 rng(1);
        std::vector<unsigned char> body(FILE_SIZE);
        for (int i = 0; i < FILE_COUNT; ++i) {
            for (auto& b : body)
                b = static_cast<unsigned char>(rng() & 0xff);
            // Spreads the files over 16 directories of 320 each: file 17 becomes dir1/file17.bin.
            const std::string name = "dir" + std::to_string(i % 16) + "/file" + std::to_string(i) + ".bin";
            zip_fileinfo info{};
            zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0);
            zipWriteInFileInZip(zf, body.data(), static_cast<unsigned>(body.size()));
            zipCloseFileInZip(zf);
        }
        zipClose(zf, nullptr);
    }
    ~Fixture()
    {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Fixture& fixture()
{
    // Built on first use and destroyed at exit, which removes both output trees along with the
    // archive.
    static Fixture f;
    return f;
}

void BM_MinizipExtractLoop(benchmark::State& state)
{
    // A directory of its own, apart from the ZipFile output. Iterations after the first overwrite
    // the files already there.
    const std::string out = (fixture().root / "bare").string();
    // Larger than any entry, so a 4096-byte file takes one read that returns data and one that
    // returns 0.
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        unzFile uf = unzOpen64(fixture().archive.c_str());
        // Past the last entry the code is UNZ_END_OF_LIST_OF_FILE, which ends the loop.
        for (int rc = unzGoToFirstFile(uf); rc == UNZ_OK; rc = unzGoToNextFile(uf)) {
            // The longest name in the archive, dir15/file5119.bin, has 18 characters, so it fits
            // with its terminator.
            char name[512];
            unz_file_info64 info;
            unzGetCurrentFileInfo64(uf, &info, name, sizeof(name), nullptr, 0, nullptr, 0);
            const fs::path target = fs::path(out) / name;
            // The archive holds file entries only, so directories have to come from each entry's
            // path.
            fs::create_directories(target.parent_path());
            unzOpenCurrentFile(uf);
            FILE* f = std::fopen(target.c_str(), "wb");
            int n = 0;
            while ((n = unzReadCurrentFile(uf, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
                std::fwrite(buffer.data(), 1, static_cast<size_t>(n), f);
            std::fclose(f);
            unzCloseCurrentFile(uf);
        }
        unzClose(uf);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(FILE_COUNT * FILE_SIZE));
}
BENCHMARK(BM_MinizipExtractLoop)->Unit(benchmark::kMillisecond);

void BM_ZipFileExtractAll(benchmark::State& state)
{
    const std::string out = (fixture().root / "zipfile").string();
    for (auto _ : state) {
        // Opening the archive is timed here as it is in the minizip loop, so the ratio covers the
        // same span of work.
        auto zip = engine::ZipFile::createWithFile(fixture().archive);
        if (!zip || !zip->extractAll(out)) {
            state.SkipWithError("extraction failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * int64_t(FILE_COUNT * FILE_SIZE));
}
BENCHMARK(BM_ZipFileExtractAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Calling fixture() here builds the archive before the first benchmark starts, so no figure
    // includes it.
    std::printf("archive: %d files, %.1f MB\n", FILE_COUNT, double(fs::file_size(fixture().archive)) / 1e6);
    return pomubench::runWithComparisons(
        argc, argv, {{"BM_ZipFileExtractAll", "BM_MinizipExtractLoop", "extract 20 MB of small files"}});
}
