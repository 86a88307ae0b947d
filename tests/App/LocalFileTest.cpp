/*
 * Checks that data saved on disk survives a process killed in the middle of a rewrite. One test
 * stops LocalFile between its temporary file and the rename. The others fork a child that saves
 * settings, the user key or the resource list in a loop, kill it, then load the result in the
 * parent. Parent and child share no memory after the fork, so the files alone carry the child's
 * work back.
 */
#include "App/LocalFile.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "AppTestBase.h"
#include "Core/LoadUserKeyError.h"
#include "Data/GameInfo.h"
#include "Master/ResourceMast.h"

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Runs `write` (given a round number) over and over in a child process, and kills the child with SIGKILL
// while it writes: once it has finished its first rewrite, so the kill lands somewhere inside a later one.
void killWhileWriting(const std::function<void(int)>& write)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        for (int round = 0;; ++round) {
            write(round);
            // The leading :: picks the system call, since the parameter write hides that name
            // here.
            if (round == 0 && ::write(ready[1], "x", 1) != 1)
                _exit(1);
        }
    }
    // The parent must drop its own write end. Otherwise, if the child died before its first byte,
    // the read below would wait forever instead of returning 0.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child never finished a write";
    kill(child, SIGKILL);
    int status = 0;
    // Reaps the child, so it is gone before the caller reads the files and leaves no zombie
    // behind.
    waitpid(child, &status, 0);
    close(ready[0]);
    EXPECT_TRUE(WIFSIGNALED(status));
}

class LocalFileTest : public apptest::AppTestBase
{
  protected:
    void TearDown() override
    {
        // The hook is static and may capture a test's local variables by reference, so it must not
        // outlive the test, even one that an ASSERT ended early.
        LocalFile::setInterruptHook(nullptr);
        AppTestBase::TearDown();
    }

    [[nodiscard]] std::string read(const std::string& name) const
    {
        std::ifstream in(dir.file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LocalFileTest, ARewriteReplacesTheFileOnlyWhenComplete)
{
    ASSERT_TRUE(LocalFile::write(dir.file("f"), "first"));
    std::string seen;
    LocalFile::setInterruptHook([&](const std::string& temp) {
        std::ifstream in(temp, std::ios::binary);
        seen.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Returning false stops the write before the rename, so write reports failure and the old
        // content stays.
        return false;
    });
    EXPECT_FALSE(LocalFile::write(dir.file("f"), "second"));
    EXPECT_EQ(seen, "second") << "the temporary file is complete before the rename";
    EXPECT_EQ(read("f"), "first");
    LocalFile::setInterruptHook(nullptr);
    ASSERT_TRUE(LocalFile::write(dir.file("f"), "third"));
    EXPECT_EQ(read("f"), "third");
    EXPECT_FALSE(LocalFile::write(dir.file("no-such-dir/f"), "x"));
}

TEST_F(LocalFileTest, SettingsKilledMidWriteReadBackWhole)
{
    ConfigData* config = ConfigData::getInstance();
    ASSERT_EQ(config->load(), ConfigData::LoadResult::CREATED);
    for (int trial = 0; trial < 10; ++trial) {
        killWhileWriting([config](int round) {
            // Both values are exact in binary floating point, so the parent can compare them with
            // ==.
            config->setBgmVolume(round % 2 ? 0.25f : 0.5f);
            config->save();
        });
        ConfigData::resetInstance();
        ASSERT_EQ(config->load(), ConfigData::LoadResult::LOADED) << "trial " << trial;
        EXPECT_TRUE(config->getBgmVolume() == 0.25f || config->getBgmVolume() == 0.5f)
            << config->getBgmVolume();
    }
}

TEST_F(LocalFileTest, AUserKeyKilledMidSaveIsNeverLostOrHalfRead)
{
    // Puts a complete key on disk first, so every kill hits a rewrite of an existing key.
    GameManager::saveUserKey("key-B");
    for (int trial = 0; trial < 10; ++trial) {
        killWhileWriting([](int round) { GameManager::saveUserKey(round % 2 ? "key-A" : "key-B"); });
        GameManager::deleteGameManager();
        std::string key;
        ASSERT_NO_THROW(key = GameManager::loadUserKey()) << "trial " << trial;
        EXPECT_TRUE(key == "key-A" || key == "key-B") << key;
    }
}

TEST_F(LocalFileTest, AResourceListKilledMidRewriteStaysReadable)
{
    loadMaster(R"({"MastResource": [
        {"version": 1, "langId": 0, "osCode": 0, "filePath": "a.zip", "fileSize": 1},
        {"version": 2, "langId": 0, "osCode": 0, "filePath": "b.zip", "fileSize": 2}]})");
    const auto& rows = GameInfo::getInstance()->getResouceMastList();
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<const ResourceMast*> one{rows[0].get()};
    const std::vector<const ResourceMast*> two{rows[0].get(), rows[1].get()};
    ASSERT_TRUE(GameManager::saveResourceVersionList(one));
    for (int trial = 0; trial < 10; ++trial) {
        killWhileWriting([&](int round) { GameManager::saveResourceVersionList(round % 2 ? two : one); });
        std::vector<std::unique_ptr<ResourceMast>> back;
        ASSERT_TRUE(GameManager::loadResourceVersionList(back)) << "trial " << trial;
        EXPECT_TRUE(back.size() == 1 || back.size() == 2);
        // The row for a.zip heads both lists, so it must come first whichever list survived.
        EXPECT_EQ(back[0]->filePath, "a.zip");
    }
}

} // namespace
