/*
 * Runs FileUtils against real files in a temporary directory: name lookup, directory operations,
 * whole-file replacement, clearing of leftover temporaries, and Value files. FileUtils is a
 * process-wide singleton, so the fixture replaces the instance before its tests and destroys it
 * afterwards, which keeps search paths and cached lookups from leaking. The killed-write test
 * works without the fixture because it must decide itself when the directory is first used. Some
 * changes bypass FileUtils through plain streams, and that difference decides what the cache and
 * the sweep notice.
 */
#include "engine/FileUtils.h"

#include "support/KillPoint.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests without this fixture, such as those for Image, can leave an instance behind with
        // its own state.
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setWritablePath(dir.path());
    }
    // Runs before the members are destroyed, so the instance goes while dir still exists.
    void TearDown() override { FileUtils::destroyInstance(); }

    void put(const std::string& relative, const std::string& content)
    {
        // A failed ASSERT here returns from put only: the calling test is marked failed but runs
        // on.
        ASSERT_TRUE(files->writeStringToFile(content, dir.file(relative)));
    }

    pomutest::TempDir dir;
    // Borrowed from the singleton. After destroyInstance a test has to call getInstance again
    // instead of using this.
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, SearchPathsResolveInOrder)
{
    ASSERT_TRUE(files->createDirectory(dir.file("lang/ja")));
    ASSERT_TRUE(files->createDirectory(dir.file("res")));
    put("res/a.txt", "res a");
    put("res/b.txt", "res b");
    put("lang/ja/a.txt", "ja a");

    files->setSearchPaths({dir.file("res")});
    // The flag puts the path in front of res, while the next call appends. A path that does not
    // exist on disk is still kept, and each one gains a trailing slash.
    files->addSearchPath(dir.file("lang/ja"), true);
    files->addSearchPath(dir.file("missing"));
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{dir.file("lang/ja/"), dir.file("res/"), dir.file("missing/")}));

    // Both directories hold a.txt and the earlier path wins. b.txt exists only in res, so the
    // lookup falls through to it.
    EXPECT_EQ(files->fullPathForFilename("a.txt"), dir.file("lang/ja/a.txt"));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "ja a");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "res b");
    EXPECT_EQ(files->fullPathForFilename("nowhere.txt"), "");
    // An absolute name comes back unchanged, without a check that it exists.
    EXPECT_EQ(files->fullPathForFilename("/abs/as/is"), "/abs/as/is");
    EXPECT_TRUE(files->isFileExist("b.txt"));
    EXPECT_FALSE(files->isFileExist("nowhere.txt"));
    EXPECT_EQ(files->getFileSize("b.txt"), 5);
    // -1 tells a missing file from an empty one, whose size would be 0.
    EXPECT_EQ(files->getFileSize("nowhere.txt"), -1);
    const auto bytes = files->getDataFromFile("b.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "res b");

    // A hit is cached until purged; a miss is not, so a later file is found at once.
    put("lang/ja/b.txt", "ja b");
    // b.txt was resolved to res above, so a stale entry would still give that path. put writes
    // through FileUtils, which drops the cache.
    EXPECT_EQ(files->fullPathForFilename("b.txt"), dir.file("lang/ja/b.txt")) << "writes purge the cache";
    std::ofstream(dir.file("res/c.txt")) << "c";
    EXPECT_EQ(files->fullPathForFilename("c.txt"), dir.file("res/c.txt"));
    // A plain stream purges nothing. c.txt was just cached as res/c.txt, so the copy in the
    // earlier path stays unseen until purgeCachedEntries.
    std::ofstream(dir.file("lang/ja/c.txt")) << "c ja";
    EXPECT_EQ(files->fullPathForFilename("c.txt"), dir.file("res/c.txt"));
    files->purgeCachedEntries();
    EXPECT_EQ(files->fullPathForFilename("c.txt"), dir.file("lang/ja/c.txt"));
}

TEST_F(FileUtilsTest, WritablePathEndsInSlash)
{
    files->setWritablePath(dir.path() + "sub");
    EXPECT_EQ(files->getWritablePath(), dir.path() + "sub/");
    FileUtils::destroyInstance();
    // No path has been set on this new instance, so its default must end in a slash too.
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath().back(), '/');
}

TEST_F(FileUtilsTest, DirectoriesListRenameRemove)
{
    // Missing parents are created as well: a and a/b did not exist.
    EXPECT_TRUE(files->createDirectory(dir.file("a/b/c")));
    EXPECT_TRUE(files->createDirectory(dir.file("a/b/c"))) << "an existing directory is fine";
    EXPECT_TRUE(files->isDirectoryExist(dir.file("a/b")));
    EXPECT_FALSE(files->isFileExist(dir.file("a/b")));
    put("a/x.txt", "x");
    // Entries are full paths, directories end in a slash, and the listing does not descend: a/b/c
    // is absent.
    EXPECT_EQ(files->listFiles(dir.file("a")), (std::vector<std::string>{dir.file("a/b/"), dir.file("a/x.txt")}));

    EXPECT_TRUE(files->renameFile(dir.file("a/x.txt"), dir.file("a/y.txt")));
    EXPECT_FALSE(files->isFileExist(dir.file("a/x.txt")));
    EXPECT_EQ(files->getStringFromFile(dir.file("a/y.txt")), "x");
    // The first rename moved the source away, so a second one has nothing to move.
    EXPECT_FALSE(files->renameFile(dir.file("a/x.txt"), dir.file("a/z.txt")));

    EXPECT_TRUE(files->removeFile(dir.file("a/y.txt")));
    EXPECT_FALSE(files->removeFile(dir.file("a/y.txt")));
    EXPECT_FALSE(files->removeFile(dir.file("a/b"))) << "removeFile leaves directories alone";
    // Removes the whole tree, as a still contains b/c. Repeating it fails because nothing is left.
    EXPECT_TRUE(files->removeDirectory(dir.file("a")));
    EXPECT_FALSE(files->isDirectoryExist(dir.file("a")));
    EXPECT_FALSE(files->removeDirectory(dir.file("a")));
    EXPECT_FALSE(files->createDirectory(""));
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    put("keep.txt", "old content");
    put("plain", "a regular file");
    ASSERT_TRUE(files->createDirectory(dir.file("adir")));

    std::string error;
    // The parent of the target is a regular file: the temporary cannot be made.
    EXPECT_FALSE(files->writeFile("new", 3, dir.file("plain/keep.txt"), error));
    // The text names the step that failed, which separates this case from a failed rename.
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    // The target is a directory: the rename must not happen.
    EXPECT_FALSE(files->writeStringToFile("new", dir.file("adir")));
    EXPECT_TRUE(files->isDirectoryExist(dir.file("adir")));
    EXPECT_FALSE(files->writeDataToFile({1, 2}, dir.path()));

    // Replacing a file is all or nothing: the rename at the end swaps it whole.
    EXPECT_TRUE(files->writeStringToFile("new content", dir.file("keep.txt")));
    EXPECT_EQ(files->getStringFromFile(dir.file("keep.txt")), "new content");
    // A temporary is made beside its target, so one left by the attempt on adir would show up in
    // this listing.
    EXPECT_EQ(files->listFiles(dir.path()),
              (std::vector<std::string>{dir.file("adir/"), dir.file("keep.txt"), dir.file("plain")}))
        << "no temporary file may stay behind";
}

TEST(FileUtilsTemporaryTest, OnlyTheEnginesOwnPatternCountsAsATemporary)
{
    // A match is a non-empty name, then .tmp- and exactly six letters or digits at the end, or
    // .unzip- and six of them as the whole name. In x.tmp-abc.tmp-QWERTY the last marker counts.
    for (const char* name : {"key.dat.tmp-Ab12Cd", "a.tmp-000000", ".unzip-x9Y8z7", "x.tmp-abc.tmp-QWERTY"})
        EXPECT_TRUE(FileUtils::isTemporaryName(name)) << name;
    // Near misses: five or seven characters after the marker, nothing before .tmp-, a dash among
    // the six, text before .unzip-, or anything after the six.
    for (const char* name : {"key.dat.tmp", "key.dat.tmp-Ab12C", "key.dat.tmp-Ab12Cde", ".tmp-Ab12Cd", "a.tmp-Ab1-Cd",
                             ".unzip-", "x.unzip-Ab12Cd", ".unzip-Ab12Cd/", "notes.txt", "a.tmp-Ab12Cd.png"})
        EXPECT_FALSE(FileUtils::isTemporaryName(name)) << name;
}

// A write killed before its rename leaves its temporary; the next process to
// use the directory removes it, and nothing else.
TEST(FileUtilsTemporaryTest, TemporariesOfAKilledWriteGoWhenTheDirectoryIsNextUsed)
{
    namespace fs = std::filesystem;
    // Setup uses streams and std::filesystem, so this process has not yet used the directory
    // through FileUtils when the leftovers appear.
    pomutest::TempDir dir;
    fs::create_directory(dir.file("sub"));
    std::ofstream(dir.file("keep.txt")) << "kept";
    std::ofstream(dir.file("keep.txt.tmp")) << "not ours";
    const auto killedWrite = [&](const std::string& path) {
        // Step 1 is the temporary's fsync: it is complete but not renamed yet.
        return pomutest::runKilledAfterStep(1, [&] {
            std::string error;
            (void)FileUtils::getInstance()->writeFile("new", 3, path, error);
        });
    };
    ASSERT_TRUE(killedWrite(dir.file("keep.txt")));
    ASSERT_TRUE(killedWrite(dir.file("sub/data.bin")));
    // A killed extraction leaves its staging directory.
    fs::create_directories(dir.file(".unzip-Q1w2E3/img"));
    std::ofstream(dir.file(".unzip-Q1w2E3/img/a.png")) << "half";
    // Reads the directory without FileUtils, so looking cannot trigger a sweep. Iteration order is
    // unspecified, hence the sort.
    const auto names = [](const std::string& path) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    // The five are keep.txt, keep.txt.tmp, the temporary of the killed write, sub and the staging
    // directory.
    ASSERT_EQ(names(dir.path()).size(), 5u);
    ASSERT_EQ(names(dir.file("sub")).size(), 1u);
    EXPECT_TRUE(FileUtils::isTemporaryName(names(dir.file("sub"))[0])) << names(dir.file("sub"))[0];

    FileUtils::destroyInstance();
    FileUtils* files = FileUtils::getInstance();
    // Setting the writable path sweeps that directory. The staging directory goes with its
    // contents, while keep.txt.tmp stays because its name lacks the six-character ending.
    files->setWritablePath(dir.path());
    EXPECT_EQ(names(dir.path()), (std::vector<std::string>{"keep.txt", "keep.txt.tmp", "sub"}));
    EXPECT_EQ(files->getStringFromFile(dir.file("keep.txt")), "kept");
    // A subdirectory is cleared the first time a write goes there.
    EXPECT_TRUE(files->writeStringToFile("other", dir.file("sub/other.txt")));
    EXPECT_EQ(names(dir.file("sub")), std::vector<std::string>{"other.txt"});

    // Once in use, a directory is not swept again: what is there now may be a
    // write of this process in flight.
    std::ofstream(dir.file("sub/x.tmp-InFlig")) << "in flight";
    // InFlig has six letters, so the name does match the pattern. What spares the file is the
    // record of directories already used, which outlives the instance: the new one still removes 0
    // entries.
    FileUtils::destroyInstance();
    EXPECT_EQ(FileUtils::getInstance()->removeStaleTemporaries(dir.file("sub")), 0u);
    EXPECT_TRUE(fs::exists(dir.file("sub/x.tmp-InFlig")));
    FileUtils::destroyInstance();
}

TEST_F(FileUtilsTest, ValueFilesRoundTripAndRejectBadContent)
{
    const ValueMap map{{"n", Value(1)}, {"s", Value("x")}, {"v", Value(ValueVector{Value(2.5)})}};
    ASSERT_TRUE(files->writeToFile(map, dir.file("config.dat")));
    EXPECT_EQ(files->getValueMapFromFile(dir.file("config.dat")), map);
    // 1 << 33 is 8589934592, too large for 32 bits, so the file format has to keep the full 64-bit
    // integer.
    const ValueVector list{Value(true), Value(int64_t(1) << 33)};
    ASSERT_TRUE(files->writeValueVectorToFile(list, dir.file("list.dat")));
    EXPECT_EQ(files->getValueVectorFromFile(dir.file("list.dat")), list);

    // Starts with an entry so that the empty check below proves a failed read clears the map.
    ValueMap out{{"stale", Value(1)}};
    std::string error;
    // list.dat is well formed, but its top value is a vector, so the refusal concerns the kind of
    // content and not the syntax.
    EXPECT_FALSE(files->readValueMapFile(dir.file("list.dat"), out, error));
    EXPECT_NE(error.find("holds no map"), std::string::npos) << error;
    EXPECT_TRUE(out.empty());

    const std::string text = files->getStringFromFile(dir.file("config.dat"));
    // Half of the text cannot parse. The error then gives the file name and a line, while
    // getValueMapFromFile reports the same failure only as an empty map.
    put("cut.dat", text.substr(0, text.size() / 2));
    EXPECT_FALSE(files->readValueMapFile(dir.file("cut.dat"), out, error));
    EXPECT_NE(error.find("cut.dat: line"), std::string::npos) << error;
    EXPECT_TRUE(files->getValueMapFromFile(dir.file("cut.dat")).empty());
    EXPECT_FALSE(files->readValueMapFile("missing.dat", out, error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

} // namespace
