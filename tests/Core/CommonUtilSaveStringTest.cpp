/*
 * Exercises the digest helpers and the saving and loading of a scrambled value kept as two files,
 * key.dat for the value and key.vrf for its check. The fixture gives each of its tests a temporary
 * directory as the writable path and an empty HTTP request queue, so the queue's size tells how
 * many error reports were posted. Tests save a pair, damage or block one part on disk, then check
 * what a load returns or throws and which bytes remain. The last test cuts saves short in child
 * processes and loads what they left.
 */
#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "Core/LoadUserKeyError.h"
#include "Core/SaveXorStringError.h"
#include "Http/HttpInfo.h"
#include "support/KillPoint.h"
#include "support/ReadOnlyDirectory.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened yields an empty string, the same as an empty file.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are on file before the next read.
void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SaveStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The writable path is state of a shared singleton. The bare names "key.dat" and "key.vrf"
        // resolve below it, which is why the tests find the same files through dir.file().
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        HttpInfo::getInstance()->clearRequestQueue();
    }
    void TearDown() override { HttpInfo::getInstance()->clearRequestQueue(); }

    // Counts queued requests of any kind. This works as a report count because SetUp empties the
    // queue first.
    static size_t reportCount() { return HttpInfo::getInstance()->getRequestQueue().size(); }

    // A wrong message or a missing exception is recorded as a non-fatal failure, so the caller
    // goes on to its checks of the queue and the files. An exception of another type passes
    // through and fails the test.
    std::string expectLoadError(const std::string& message)
    {
        try {
            (void)CommonUtil::loadXorString("key.dat", "key.vrf");
        } catch (const LoadUserKeyError& error) {
            EXPECT_STREQ(error.what(), message.c_str());
            return error.what();
        }
        ADD_FAILURE() << "no LoadUserKeyError";
        return {};
    }

    pomutest::TempDir dir;
};

TEST(DigestTest, KnownVectors)
{
    struct Case {
        std::string text, md5;
    };
    // MD5 works in 64-byte blocks and adds at least 9 bytes, so texts up to 55 bytes fit one
    // block. The 80 digits fill one block with data alone and leave 16 bytes for the second.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        // 62 bytes: the padding spills into a second block.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtil::getMD5(c.text), c.md5) << c.text;
    EXPECT_EQ(CommonUtil::getSha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(CommonUtil::getSha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(SaveStringTest, RoundTripIsScrambledOnDisk)
{
    // The explicit length of 24 keeps the zero byte and the tail: 19 characters, the zero, then 4
    // more. Without it the string would end at the zero and binary values would go untested.
    const std::string value = std::string("user-key-0123456789\0tail", 24);
    CommonUtil::saveXorString("key.dat", "key.vrf", value);
    EXPECT_EQ(CommonUtil::loadXorString("key.dat", "key.vrf"), value);
    const std::string onDisk = readBytes(dir.file("key.dat"));
    EXPECT_EQ(onDisk.size(), value.size());
    EXPECT_NE(onDisk, value);
    // loadXorFile takes a full path and no verify file, so it undoes the scrambling without the
    // check.
    EXPECT_EQ(CommonUtil::loadXorFile(dir.file("key.dat")), value);
    EXPECT_EQ(readBytes(dir.file("key.vrf")).size(), 32u);
    EXPECT_EQ(reportCount(), 0u);

    // Six bytes go over 24, so any rest of the longer value would show up in the load.
    CommonUtil::saveXorString("key.dat", "key.vrf", "second");
    EXPECT_EQ(CommonUtil::loadXorString("key.dat", "key.vrf"), "second");
    EXPECT_FALSE(std::filesystem::exists(dir.file("key.dat.tmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("key.vrf.tmp")));
}

TEST_F(SaveStringTest, EmptyValueAndMissingFiles)
{
    // With both files absent nothing was saved yet, which loads as an empty value and posts no
    // report. loadXorFile has no such case and throws for a missing file.
    EXPECT_EQ(CommonUtil::loadXorString("key.dat", "key.vrf"), "");
    EXPECT_THROW((void)CommonUtil::loadXorFile(dir.file("key.dat")), LoadUserKeyError);

    // An empty value still writes its verify file, so "saved as empty" differs on disk from "never
    // saved".
    CommonUtil::saveXorString("key.dat", "key.vrf", "");
    EXPECT_EQ(readBytes(dir.file("key.dat")), "");
    EXPECT_EQ(readBytes(dir.file("key.vrf")).size(), 32u);
    EXPECT_EQ(CommonUtil::loadXorString("key.dat", "key.vrf"), "");
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(SaveStringTest, MissingVerifyFileReportsOnceAndThrows)
{
    CommonUtil::saveXorString("key.dat", "key.vrf", "secret-user-key");
    // Only the verify file goes. A value without its check counts as damage, unlike the case where
    // both are absent.
    std::filesystem::remove(dir.file("key.vrf"));
    expectLoadError("verify file is not found");
    // Must be fatal: front() on an empty queue is undefined.
    ASSERT_EQ(reportCount(), 1u);
    const auto& report = *HttpInfo::getInstance()->getRequestQueue().front();
    EXPECT_EQ(report.path, "/report/sendErrorReport");
    EXPECT_NE(report.requestJson.find("[loadXorString] verify file missing."), std::string::npos);
    EXPECT_EQ(report.requestJson.find("secret-user-key"), std::string::npos);
}

TEST_F(SaveStringTest, ChangedByteFailsVerifyAfterOneReport)
{
    CommonUtil::saveXorString("key.dat", "key.vrf", "secret-user-key");
    std::string bytes = readBytes(dir.file("key.dat"));
    // Flips one bit and keeps the length, so only a check of the content can notice it.
    bytes[3] = static_cast<char>(bytes[3] ^ 0x01);
    writeBytes(dir.file("key.dat"), bytes);

    expectLoadError("verify failed");
    ASSERT_EQ(reportCount(), 1u);
    const auto& report = *HttpInfo::getInstance()->getRequestQueue().front();
    char prefix[64];
    std::snprintf(prefix, sizeof(prefix), "[%s.%d] [loadXorString] verify failed.", GameManager::APP_VERSION,
                  GameManager::getRevisionNo());
    EXPECT_NE(report.requestJson.find(prefix), std::string::npos) << report.requestJson;
    // Searches for just the first part of the saved value, so a partly leaked key fails too.
    EXPECT_EQ(report.requestJson.find("secret"), std::string::npos);
    // Nothing is deleted or rewritten.
    EXPECT_EQ(readBytes(dir.file("key.dat")), bytes);
}

TEST_F(SaveStringTest, FailedWriteThrowsAndKeepsTheEarlierPair)
{
    CommonUtil::saveXorString("key.dat", "key.vrf", "first");
    const std::string oldValue = readBytes(dir.file("key.dat"));
    const std::string oldVerify = readBytes(dir.file("key.vrf"));

    // The new verify file cannot be written: the value must not be replaced either.
    std::filesystem::create_directory(dir.file("key.vrf.tmp"));
    // A directory under the temporary name keeps the file from being opened, and the entry inside
    // it keeps a plain remove from clearing the way.
    std::filesystem::create_directory(dir.file("key.vrf.tmp/block"));
    EXPECT_THROW(CommonUtil::saveXorString("key.dat", "key.vrf", "second"), SaveXorStringError);
    EXPECT_EQ(readBytes(dir.file("key.dat")), oldValue);
    EXPECT_EQ(readBytes(dir.file("key.vrf")), oldVerify);
    EXPECT_EQ(CommonUtil::loadXorString("key.dat", "key.vrf"), "first");

    // A parent that is a regular file.
    writeBytes(dir.file("plain"), "x");
    EXPECT_THROW(CommonUtil::saveXorString("plain/key.dat", "plain/key.vrf", "value"), SaveXorStringError);
    EXPECT_EQ(readBytes(dir.file("plain")), "x");
}

TEST_F(SaveStringTest, ReadOnlyDirectoryThrowsAndKeepsTheEarlierPair)
{
    CommonUtil::saveXorString("key.dat", "key.vrf", "first");
    const std::string oldValue = readBytes(dir.file("key.dat"));
    const std::string oldVerify = readBytes(dir.file("key.vrf"));
    {
        // The guard lives only in this block, so the files are compared after it is gone. When
        // holds() is false the save could succeed, and the test is skipped instead of failing.
        pomutest::ReadOnlyDirectory readOnly(dir.path());
        if (!readOnly.holds())
            GTEST_SKIP() << "this process can write into a read-only directory";
        EXPECT_THROW(CommonUtil::saveXorString("key.dat", "key.vrf", "second"), SaveXorStringError);
    }
    EXPECT_EQ(readBytes(dir.file("key.dat")), oldValue);
    EXPECT_EQ(readBytes(dir.file("key.vrf")), oldVerify);
    EXPECT_EQ(CommonUtil::loadXorString("key.dat", "key.vrf"), "first");
    EXPECT_FALSE(std::filesystem::exists(dir.file("key.dat.tmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("key.vrf.tmp")));
}

// The pair holds the user key: a kill at any instant of a save must leave the
// old or the new value loadable, and a later save must complete. Each round
// kills a child process right after one more synced step of the save.
TEST_F(SaveStringTest, AKillAtAnyStepOfASaveLeavesTheOldOrTheNewValue)
{
    // The inner lambda captures the value by copy, since it runs after the argument's temporary
    // string is gone.
    const auto save = [](const std::string& value) {
        return [value] { CommonUtil::saveXorString("key.dat", "key.vrf", value); };
    };
    // Turns a failed load into a recorded failure and a text that equals none of the saved values,
    // so the loops carry on and the trace shows the round.
    const auto load = [] {
        try {
            return CommonUtil::loadXorString("key.dat", "key.vrf");
        } catch (const LoadUserKeyError& error) {
            ADD_FAILURE() << error.what();
            return std::string("(unloadable)");
        }
    };
    // The empty old value stands for a first save: no pair is written beforehand, and a load of
    // the bare directory gives "".
    for (const std::string& old : {std::string(), std::string("old-user-key")}) {
        SCOPED_TRACE("old value \"" + old + "\"");
        int steps = 0;
        bool sawNew = false;
        // Has no upper bound. The loop ends in the first round where the save finishes before its
        // nth step, so killed is false.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            pomutest::TempDir round;
            engine::FileUtils::getInstance()->setWritablePath(round.path());
            if (!old.empty())
                save(old)();
            const bool killed = pomutest::runKilledAfterStep(n, save("new-user-key"));
            const std::string loaded = load();
            EXPECT_TRUE(loaded == old || loaded == "new-user-key") << loaded;
            // Once the new value shows, a later cut never brings the old one back.
            EXPECT_FALSE(sawNew && loaded == old);
            sawNew = sawNew || loaded == "new-user-key";
            if (!killed) {
                EXPECT_EQ(loaded, "new-user-key");
                break;
            }
            // Set only in rounds that were cut, so it ends as the number of steps at which a save
            // can be cut.
            steps = n;

            // A second save cut anywhere, over what the first cut left.
            for (int m = 1;; ++m) {
                SCOPED_TRACE(m);
                // Each m works on a fresh copy, so every second save starts from the same state
                // that the nth cut left in round.
                pomutest::TempDir copy;
                for (const auto& e : std::filesystem::directory_iterator(round.path()))
                    std::filesystem::copy(e.path(), copy.file(e.path().filename().string()));
                engine::FileUtils::getInstance()->setWritablePath(copy.path());
                const bool secondKilled = pomutest::runKilledAfterStep(m, save("third-user-key"));
                const std::string after = load();
                // Compares with what the first cut left, not with old: if the new value was
                // already loadable, falling back to the old one fails here.
                EXPECT_TRUE(after == loaded || after == "third-user-key") << after;
                if (!secondKilled) {
                    EXPECT_EQ(after, "third-user-key");
                    break;
                }
            }
        }
        // Two synced writes (the file, then its rename) and two synced renames.
        EXPECT_GE(steps, 8);
        EXPECT_TRUE(sawNew);
    }
    // The loads run in this process, so a half-written pair that led to a report would be counted
    // here.
    EXPECT_EQ(reportCount(), 0u);
}

} // namespace
