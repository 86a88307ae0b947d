/*
 * Builds archives in temporary directories and checks that ZipFile lists, reads and extracts them,
 * and that a bad archive fails without changing the target. A ZipFile comes from a file or a byte
 * buffer; getFileData() reads one entry, extractAll() writes the whole tree, and both leave their
 * reason in getLastError(). tree() and slurp() then look at the disk. Extraction uses a staging
 * directory whose name begins with .unzip-, which must not outlast a finished run. The size limits
 * are shared by all ZipFile objects, so tests that change them have their own fixture.
 */
#include "engine/ZipFile.h"

#include "support/KillPoint.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using engine::ZipFile;
using pomutest::TempDir;

namespace {

std::string slurp(const fs::path& path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened also reads as an empty
    // string, so a check for an empty file needs tree() to show that the file is there.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string noise(size_t size)
{
    // The fixed seed gives the same bytes on every run. Random bytes hardly compress, so an entry
    // made of them stays about as large in the archive as its content, which the corruption test
    // relies on.
    std::mt19937 rng(7);
    std::string s(size, '\0');
    for (char& c : s)
        c = static_cast<char>(rng() & 0xff);
    return s;
}

// Everything under dir, relative, so a test can say "nothing was written".
std::vector<std::string> tree(const fs::path& dir)
{
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        out.push_back(fs::relative(e.path(), dir).string());
    // Directory iteration has no defined order, so the sort is what makes a comparison with a
    // literal list valid. The iterator above throws if dir does not exist, so the target has to
    // exist before a test calls this.
    std::sort(out.begin(), out.end());
    return out;
}

class ZipFileTest : public ::testing::Test {
protected:
    TempDir tmp;
    // Has to stay above entries: members are initialized in declaration order, and the initializer
    // of entries copies this string.
    const std::string big = noise(300 * 1024);
    // Four shapes: a small file, a directory entry, a large file, and an empty file whose parents
    // c and c/d have no entries of their own.
    std::vector<pomutest::ZipEntry> entries{{"a.txt", "hello"}, {"img/", ""}, {"img/b.bin", big}, {"c/d/e.txt", ""}};
};

TEST_F(ZipFileTest, ListsAndReadsEntriesFromFileAndFromMemory)
{
    pomutest::writeZip(tmp.file("r.zip"), entries);
    std::string error;
    auto fromFile = ZipFile::createWithFile(tmp.file("r.zip"), &error);
    ASSERT_TRUE(fromFile) << error;
    auto fromMemory = ZipFile::createWithBuffer(pomutest::readBytes(tmp.file("r.zip")), &error);
    ASSERT_TRUE(fromMemory) << error;

    for (ZipFile* zip : {fromFile.get(), fromMemory.get()}) {
        const auto& list = zip->listEntries();
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[0].name, "a.txt");
        EXPECT_EQ(list[0].uncompressedSize, 5u);
        EXPECT_TRUE(list[1].isDirectory);
        EXPECT_EQ(list[2].uncompressedSize, big.size());
        EXPECT_TRUE(zip->fileExists("img/b.bin"));
        EXPECT_FALSE(zip->fileExists("b.bin"));

        std::vector<unsigned char> data;
        ASSERT_TRUE(zip->getFileData("img/b.bin", data)) << zip->getLastError();
        EXPECT_EQ(std::string(data.begin(), data.end()), big);
        // data still holds img/b.bin from the read above, so an empty result proves that the
        // buffer is cleared even for an entry without bytes.
        ASSERT_TRUE(zip->getFileData("c/d/e.txt", data));
        EXPECT_TRUE(data.empty());
        EXPECT_FALSE(zip->getFileData("missing", data));
        EXPECT_NE(zip->getLastError().find("missing"), std::string::npos);
    }
}

TEST_F(ZipFileTest, ExtractsEverythingIntoTheDirectory)
{
    pomutest::writeZip(tmp.file("r.zip"), entries);
    auto zip = ZipFile::createWithBuffer(pomutest::readBytes(tmp.file("r.zip")));
    ASSERT_TRUE(zip);
    // Neither out nor res exists yet. extractAll() has to create both, and also c and c/d, which
    // the archive names only within a longer path.
    const fs::path out = tmp.file("out/res");
    ASSERT_TRUE(zip->extractAll(out.string())) << zip->getLastError();
    EXPECT_EQ(tree(out), (std::vector<std::string>{"a.txt", "c", "c/d", "c/d/e.txt", "img", "img/b.bin"}));
    EXPECT_EQ(slurp(out / "a.txt"), "hello");
    EXPECT_EQ(slurp(out / "img/b.bin"), big);

    // A second run replaces the files in place; files the archive does not
    // hold stay, also in a directory it replaces files of.
    fs::resize_file(out / "a.txt", 1);
    // A changed size shows whether a file is really written again. Growing the empty c/d/e.txt to
    // 3 bytes catches an extraction that skips entries without content.
    fs::resize_file(out / "img/b.bin", 1);
    fs::resize_file(out / "c/d/e.txt", 3);
    std::ofstream(out / "img/extra.txt") << "mine";
    std::ofstream(out / "mine.txt") << "mine too";
    ASSERT_TRUE(zip->extractAll(out.string()));
    EXPECT_EQ(tree(out), (std::vector<std::string>{"a.txt", "c", "c/d", "c/d/e.txt", "img", "img/b.bin",
                                                   "img/extra.txt", "mine.txt"}));
    EXPECT_EQ(slurp(out / "a.txt"), "hello");
    EXPECT_EQ(slurp(out / "img/b.bin"), big);
    EXPECT_EQ(slurp(out / "c/d/e.txt"), "");
    EXPECT_EQ(slurp(out / "img/extra.txt"), "mine");
}

TEST_F(ZipFileTest, RefusesEntriesThatLeaveTheTargetAndWritesNothing)
{
    TempDir outside;
    // An absolute name inside a second temporary directory, so that an escape would land where the
    // test can see it.
    const std::string absolute = outside.file("abs.txt");
    for (const std::string& bad :
         {std::string("../x"), std::string("a/../../x"), std::string("..\\x"), std::string("ok/./../../x"), absolute,
          std::string("C:/x"), std::string("/")}) {
        // Names that climb are followed step by step: "ok/./../../x" enters ok, stays, returns to
        // the target and then goes one above it, which would create work/x. The backslash and
        // drive forms must be refused even where the platform does not treat them as path syntax.
        SCOPED_TRACE(bad);
        TempDir work;
        fs::create_directory(work.file("target"));
        // The harmless entry comes first and must not show up in the target either, so one bad
        // name has to stop the run before anything stays written.
        pomutest::writeZip(work.file("bad.zip"), {{"first.txt", "1"}, {bad, "evil"}});
        auto zip = ZipFile::createWithFile(work.file("bad.zip"));
        ASSERT_TRUE(zip);
        EXPECT_FALSE(zip->extractAll(work.file("target")));
        EXPECT_NE(zip->getLastError().find("refused"), std::string::npos) << zip->getLastError();
        EXPECT_TRUE(tree(work.file("target")).empty());
        EXPECT_FALSE(fs::exists(work.file("x")));
        EXPECT_FALSE(fs::exists(absolute));
    }
}

TEST_F(ZipFileTest, RefusesNamesItCannotReadWhole)
{
    // Opening has to fail here rather than shorten the name, since a shortened name could match
    // another entry or land on another file.
    pomutest::writeZip(tmp.file("long.zip"), {{std::string(2000, 'n'), "x"}});
    std::string error;
    EXPECT_FALSE(ZipFile::createWithFile(tmp.file("long.zip"), &error));
    EXPECT_NE(error.find("too long"), std::string::npos) << error;
}

TEST_F(ZipFileTest, RefusesAnEntryReachingOutThroughASymlinkInTheTarget)
{
    TempDir outside;
    fs::create_directory(tmp.file("target"));
    // As text, link/x.txt is an ordinary relative name. The link on disk is what leads out of the
    // target, so checking names alone would let the entry through.
    fs::create_directory_symlink(outside.path(), tmp.file("target/link"));
    pomutest::writeZip(tmp.file("r.zip"), {{"link/x.txt", "evil"}});
    auto zip = ZipFile::createWithFile(tmp.file("r.zip"));
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->extractAll(tmp.file("target")));
    EXPECT_TRUE(tree(outside.path()).empty());

    // A symlinked file in the target is replaced, never written through.
    std::ofstream(outside.file("victim.txt")) << "safe";
    // This time the link is the last part of the path. Opening it for writing would change
    // victim.txt, so the link itself has to be swapped for a regular file.
    fs::create_symlink(outside.file("victim.txt"), tmp.file("target/file.txt"));
    pomutest::writeZip(tmp.file("f.zip"), {{"file.txt", "extracted"}});
    auto replacing = ZipFile::createWithFile(tmp.file("f.zip"));
    ASSERT_TRUE(replacing->extractAll(tmp.file("target"))) << replacing->getLastError();
    EXPECT_FALSE(fs::is_symlink(tmp.file("target/file.txt")));
    EXPECT_EQ(slurp(tmp.file("target/file.txt")), "extracted");
    EXPECT_EQ(slurp(outside.file("victim.txt")), "safe");
}

TEST_F(ZipFileTest, DamagedArchivesAreErrors)
{
    pomutest::writeZip(tmp.file("r.zip"), entries);
    const auto good = pomutest::readBytes(tmp.file("r.zip"));
    std::string error;

    EXPECT_FALSE(ZipFile::createWithFile(tmp.file("none.zip"), &error));
    EXPECT_NE(error.find("none.zip"), std::string::npos);
    EXPECT_FALSE(ZipFile::createWithBuffer({}, &error));
    EXPECT_FALSE(ZipFile::createWithBuffer(std::vector<unsigned char>(4096, 0x50), &error));
    EXPECT_FALSE(error.empty());

    // Cut anywhere, the archive either fails to open or fails to extract;
    // it never crashes and never leaves a partial file.
    for (size_t cut : {good.size() - 30, good.size() / 2, size_t(40), size_t(3)}) {
        // A zip keeps its directory at the end, so even the mildest cut, 30 bytes, takes away the
        // part a reader starts from. Both outcomes are allowed: no object at all, or one whose
        // extraction fails.
        SCOPED_TRACE(cut);
        TempDir out;
        auto zip = ZipFile::createWithBuffer(std::vector<unsigned char>(good.begin(), good.begin() + long(cut)));
        if (zip) {
            EXPECT_FALSE(zip->extractAll(out.path()));
        }
        for (const auto& name : tree(out.path()))
            EXPECT_EQ(name.find(".unzip-"), std::string::npos) << name;
    }
}

TEST_F(ZipFileTest, CorruptEntryDataLeavesTheTargetAsItWas)
{
    // b.bin comes last, so the entries before it are readable when the damage is found. old.txt
    // would replace an existing file, which has to keep its old content all the same.
    pomutest::writeZip(tmp.file("r.zip"), {{"a.txt", "hello"}, {"old.txt", "new"}, {"b.bin", big}});
    // b.bin brings 300 KiB that hardly shrink and the other two entries a few bytes, so the middle
    // of the archive lies inside its data.
    auto bytes = pomutest::readBytes(tmp.file("r.zip"));
    // Flip bytes in the middle of b.bin's compressed data; the directory stays intact.
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
        bytes[i] ^= 0x5a;
    fs::create_directory(tmp.file("out"));
    std::ofstream(tmp.file("out/old.txt")) << "old";
    auto zip = ZipFile::createWithBuffer(bytes);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->extractAll(tmp.file("out")));
    EXPECT_NE(zip->getLastError().find("b.bin"), std::string::npos) << zip->getLastError();
    EXPECT_EQ(tree(tmp.file("out")), std::vector<std::string>{"old.txt"});
    EXPECT_EQ(slurp(tmp.file("out/old.txt")), "old");

    std::vector<unsigned char> data;
    EXPECT_FALSE(zip->getFileData("b.bin", data));
    EXPECT_TRUE(data.empty());
}

// minizip checks the CRC only of an entry read to its claimed size, so an
// entry holding fewer bytes than it claims must be caught by the count.
TEST_F(ZipFileTest, AnEntryShorterThanItsClaimIsDamaged)
{
    const std::string body = noise(1000);
    pomutest::writeZip(tmp.file("r.zip"), {{"a.txt", "hello"}, {"b.bin", body}}, /*deflate=*/false);
    const auto good = pomutest::readBytes(tmp.file("r.zip"));
    auto flipped = good;
    // The entry is stored without compression, so its content appears byte for byte in the archive
    // and the first 16 bytes are enough to find where it starts.
    const std::vector<unsigned char> head(body.begin(), body.begin() + 16);
    const auto at = std::search(flipped.begin(), flipped.end(), head.begin(), head.end());
    ASSERT_NE(at, flipped.end());
    // This variant has wrong content as well as a wrong size, so a reader that skips the checksum
    // on a short entry must still refuse it.
    at[500] ^= 0x01;
    for (const auto& [what, archive] : {std::pair{"claim only", good}, std::pair{"claim and one flipped byte", flipped}}) {
        SCOPED_TRACE(what);
        auto bytes = archive;
        // Claims 1200 bytes where 1000 are stored. Opening accepts this and the listing repeats
        // the claim, so the missing 200 bytes come to light when the entry is read.
        pomutest::patchUncompressedSize(bytes, "b.bin", 1200);
        auto zip = ZipFile::createWithBuffer(bytes);
        ASSERT_TRUE(zip);
        EXPECT_EQ(zip->listEntries()[1].uncompressedSize, 1200u);
        std::vector<unsigned char> data;
        EXPECT_FALSE(zip->getFileData("b.bin", data));
        EXPECT_NE(zip->getLastError().find("damaged"), std::string::npos) << zip->getLastError();
        EXPECT_TRUE(data.empty());
        TempDir out;
        EXPECT_FALSE(zip->extractAll(out.path()));
        EXPECT_TRUE(tree(out.path()).empty());
    }
    // The same archive with its true size extracts.
    auto zip = ZipFile::createWithBuffer(good);
    // Extracting the unpatched bytes shows that the refusals above come from the changes and not
    // from how the archive was built.
    TempDir out;
    ASSERT_TRUE(zip->extractAll(out.path())) << zip->getLastError();
    EXPECT_EQ(slurp(fs::path(out.path()) / "b.bin"), body);
}

class ZipLimitsTest : public ZipFileTest {
protected:
    // The limits are static state and outlive a test. TearDown() also runs after a failed
    // assertion, so the defaults come back in that case too.
    void TearDown() override { ZipFile::setLimits({}); }
};

TEST_F(ZipLimitsTest, DefaultsAreFarAboveResourceArchives)
{
    // 512 << 20 is 512 MiB and 2 << 30 is 2 GiB. The second needs the ull suffix, since the result
    // does not fit a signed 32-bit int.
    EXPECT_EQ(ZipFile::getLimits().maxEntrySize, 512ull << 20);
    EXPECT_EQ(ZipFile::getLimits().maxArchiveSize, 2ull << 30);
}

TEST_F(ZipLimitsTest, AnArchiveClaimingMoreThanTheCapsIsRefusedWhole)
{
    ZipFile::setLimits({1 << 20, 3 << 19}); // 1 MiB an entry, 1.5 MiB the archive
    // A bomb: 4 MiB of zeros packs into a few kilobytes.
    pomutest::writeZip(tmp.file("bomb.zip"), {{"a.txt", "hello"}, {"zeros.bin", std::string(4 << 20, '\0')}});
    ASSERT_LT(fs::file_size(tmp.file("bomb.zip")), 64u * 1024);
    // Each entry under the cap, all of them over the archive's.
    const std::string part(600 << 10, '\0');
    // 600 << 10 is 614400 bytes. Two parts make 1228800 and fit under the archive cap of 1572864;
    // the third brings the sum to 1843200.
    pomutest::writeZip(tmp.file("parts.zip"), {{"1.bin", part}, {"2.bin", part}, {"3.bin", part}});
    for (const char* name : {"bomb.zip", "parts.zip"}) {
        SCOPED_TRACE(name);
        auto zip = ZipFile::createWithFile(tmp.file(name));
        // Opening succeeds even for the bomb: the caps are applied when data is asked for, not
        // when the directory is read.
        ASSERT_TRUE(zip);
        TempDir out;
        EXPECT_FALSE(zip->extractAll(out.path()));
        EXPECT_NE(zip->getLastError().find("damaged archive"), std::string::npos) << zip->getLastError();
        EXPECT_NE(zip->getLastError().find("limit"), std::string::npos) << zip->getLastError();
        EXPECT_TRUE(tree(out.path()).empty());
    }
    auto bomb = ZipFile::createWithFile(tmp.file("bomb.zip"));
    std::vector<unsigned char> data;
    EXPECT_FALSE(bomb->getFileData("zeros.bin", data));
    EXPECT_TRUE(data.empty());
    // getFileData() holds each entry to the cap by itself, so a small file stays readable next to
    // an oversized one.
    ASSERT_TRUE(bomb->getFileData("a.txt", data));

    // Raised caps let both through.
    ZipFile::setLimits({8 << 20, 8 << 20});
    for (const char* name : {"bomb.zip", "parts.zip"}) {
        TempDir out;
        auto zip = ZipFile::createWithFile(tmp.file(name));
        EXPECT_TRUE(zip->extractAll(out.path())) << zip->getLastError();
    }
}

TEST_F(ZipFileTest, AnEntryNamingTheTargetItselfIsSkipped)
{
    // "./" and "." mean the target directory, so they must neither count as an escape nor create
    // anything. "./img/" and "img/b.txt" have to meet in a single img directory.
    pomutest::writeZip(tmp.file("r.zip"), {{"./", ""}, {"./a.txt", "a"}, {"./img/", ""}, {"img/b.txt", "b"}, {".", ""}});
    auto zip = ZipFile::createWithFile(tmp.file("r.zip"));
    ASSERT_TRUE(zip);
    ASSERT_TRUE(zip->extractAll(tmp.file("out"))) << zip->getLastError();
    EXPECT_EQ(tree(tmp.file("out")), (std::vector<std::string>{"a.txt", "img", "img/b.txt"}));
}

// An extraction killed while moving its files into place leaves its staging
// directory; the next extraction into that directory clears it and completes.
TEST_F(ZipFileTest, AKilledExtractionLeavesNothingBehindTheNextOne)
{
    pomutest::writeZip(tmp.file("r.zip"), entries);
    const std::string out = tmp.file("out");
    fs::create_directory(out);
    // The result tells whether the run was really cut short. Had the extraction finished, the rest
    // would prove nothing, so the test stops there in that case.
    const bool killed = pomutest::runKilledAfterStep(1, [&] {
        auto zip = ZipFile::createWithFile(tmp.file("r.zip"));
        (void)zip->extractAll(out);
    });
    ASSERT_TRUE(killed);
    const auto left = tree(out);
    // A match at position 0 means that the staging directory sits directly in the target, where
    // the next extraction can find and clear it.
    ASSERT_TRUE(std::any_of(left.begin(), left.end(), [](const std::string& n) { return n.find(".unzip-") == 0; }));

    auto zip = ZipFile::createWithFile(tmp.file("r.zip"));
    ASSERT_TRUE(zip->extractAll(out)) << zip->getLastError();
    EXPECT_EQ(tree(out), (std::vector<std::string>{"a.txt", "c", "c/d", "c/d/e.txt", "img", "img/b.bin"}));
    EXPECT_EQ(slurp(fs::path(out) / "img/b.bin"), big);
}

} // namespace
