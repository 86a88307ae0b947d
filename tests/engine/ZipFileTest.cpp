#include "engine/ZipFile.h"

#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using engine::ZipFile;
using pomutest::TempDir;

namespace {

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string noise(size_t size)
{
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
    std::sort(out.begin(), out.end());
    return out;
}

class ZipFileTest : public ::testing::Test {
protected:
    TempDir tmp;
    const std::string big = noise(300 * 1024);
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
    const fs::path out = tmp.file("out/res");
    ASSERT_TRUE(zip->extractAll(out.string())) << zip->getLastError();
    EXPECT_EQ(tree(out), (std::vector<std::string>{"a.txt", "c", "c/d", "c/d/e.txt", "img", "img/b.bin"}));
    EXPECT_EQ(slurp(out / "a.txt"), "hello");
    EXPECT_EQ(slurp(out / "img/b.bin"), big);

    // A second run replaces the files in place.
    fs::resize_file(out / "a.txt", 1);
    ASSERT_TRUE(zip->extractAll(out.string()));
    EXPECT_EQ(slurp(out / "a.txt"), "hello");
}

TEST_F(ZipFileTest, RefusesEntriesThatLeaveTheTargetAndWritesNothing)
{
    TempDir outside;
    const std::string absolute = outside.file("abs.txt");
    for (const std::string& bad :
         {std::string("../x"), std::string("a/../../x"), std::string("..\\x"), std::string("ok/./../../x"), absolute,
          std::string("C:/x"), std::string("/")}) {
        SCOPED_TRACE(bad);
        TempDir work;
        fs::create_directory(work.file("target"));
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
    pomutest::writeZip(tmp.file("long.zip"), {{std::string(2000, 'n'), "x"}});
    std::string error;
    EXPECT_FALSE(ZipFile::createWithFile(tmp.file("long.zip"), &error));
    EXPECT_NE(error.find("too long"), std::string::npos) << error;
}

TEST_F(ZipFileTest, RefusesAnEntryReachingOutThroughASymlinkInTheTarget)
{
    TempDir outside;
    fs::create_directory(tmp.file("target"));
    fs::create_directory_symlink(outside.path(), tmp.file("target/link"));
    pomutest::writeZip(tmp.file("r.zip"), {{"link/x.txt", "evil"}});
    auto zip = ZipFile::createWithFile(tmp.file("r.zip"));
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->extractAll(tmp.file("target")));
    EXPECT_TRUE(tree(outside.path()).empty());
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

TEST_F(ZipFileTest, CorruptEntryDataLeavesNoFileForThatEntry)
{
    pomutest::writeZip(tmp.file("r.zip"), {{"a.txt", "hello"}, {"b.bin", big}});
    auto bytes = pomutest::readBytes(tmp.file("r.zip"));
    // Flip bytes in the middle of b.bin's compressed data; the directory stays intact.
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
        bytes[i] ^= 0x5a;
    auto zip = ZipFile::createWithBuffer(bytes);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->extractAll(tmp.file("out")));
    EXPECT_NE(zip->getLastError().find("b.bin"), std::string::npos) << zip->getLastError();
    EXPECT_EQ(tree(tmp.file("out")), std::vector<std::string>{"a.txt"});

    std::vector<unsigned char> data;
    EXPECT_FALSE(zip->getFileData("b.bin", data));
    EXPECT_TRUE(data.empty());
}

} // namespace
