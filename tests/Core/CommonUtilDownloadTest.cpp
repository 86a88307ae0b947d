// Picture downloads: the local path of a picture URL, and the one-at-a-time batch download from the
// local test server, with and without skipping failures.

#include "Core/CommonUtil.h"

#include "Core/Platform/CommonPlatform.h"
#include "support/ImageFixtures.h"
#include "support/MainLoopWait.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include "engine/FileUtils.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using pomutest::ScriptedReply;

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommonUtilDownloadTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        ASSERT_TRUE(pomutest::writeSolidPng(scratch.file("pic.png"), 2, 2, engine::Color4B(1, 2, 3, 255)));
        png = readBytes(scratch.file("pic.png"));
        server.on("/a.png", ScriptedReply(200, png, "image/png"));
        server.on("/b.png", ScriptedReply(200, png, "image/png"));
        server.on("/html.png", ScriptedReply(200, "<html>not here</html>", "text/html"));
        server.on("/gone.png", ScriptedReply(404, "missing"));
        server.on("/data.bin", ScriptedReply(200, "raw bytes", "application/octet-stream"));
        server.on("/short.png", ScriptedReply(200, png.substr(0, png.size() - 6), "image/png"));
        ScriptedReply cut(200, png, "image/png");
        cut.dropAfterBytes = static_cast<long>(png.size() / 2);
        server.on("/cut.png", cut);
        server.on("/query.png", ScriptedReply(200, "<html/>", "text/html"));
    }

    std::string tmp(const std::string& name) const { return CommonPlatform::getTmpDirectoryPath() + name; }

    /// Runs a batch and waits for its one result.
    std::optional<bool> download(const std::map<std::string, std::string>& files, bool skipErrors)
    {
        int calls = 0;
        std::optional<bool> result;
        CommonUtil::downloadFile(
            files,
            [&](bool ok) {
                ++calls;
                result = ok;
            },
            skipErrors);
        EXPECT_TRUE(pomutest::stepUntil([&] { return calls > 0; }));
        engine::testing::stepFrames(5);
        EXPECT_EQ(calls, 1) << "one result per batch";
        return result;
    }

    pomutest::TempDir writable;
    pomutest::TempDir scratch;
    pomutest::TestHttpServer server;
    std::string png;
};

TEST_F(CommonUtilDownloadTest, APictureUrlMapsToTheTemporaryDirectory)
{
    EXPECT_EQ(CommonUtil::urlToPath("https://cdn.test/notice/bn_a.png"), tmp("bn_a.png"));
    EXPECT_EQ(CommonUtil::urlToPath("https://cdn.test/notice/bn_a.jpg"), "");
    EXPECT_EQ(CommonUtil::urlToPath("csmsg12"), "");
    EXPECT_EQ(CommonUtil::urlToPath("bare.png"), tmp("bare.png"));
    EXPECT_EQ(CommonUtil::urlToPath(""), "");
    // Outside names never name the directory itself or leave it.
    EXPECT_EQ(CommonUtil::urlToPath("https://cdn.test/a.png/.."), "");
    EXPECT_EQ(CommonUtil::urlToPath("https://cdn.test/a.png/."), "");
    EXPECT_EQ(CommonUtil::urlToPath("https://cdn.test/a.png/"), "");
    EXPECT_EQ(CommonUtil::urlToPath("https://cdn.test/b/..%2Fa.png"), tmp("..%2Fa.png")) << "no decoding";
}

TEST_F(CommonUtilDownloadTest, PicturesOfTheLocalServerLandInTheirFiles)
{
    const auto result =
        download({{server.url("/a.png"), tmp("a.png")}, {server.url("/b.png"), tmp("b.png")}}, false);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_EQ(readBytes(tmp("a.png")), png);
    EXPECT_EQ(readBytes(tmp("b.png")), png);

    // Files on disk are not fetched again: the batch ends before downloadFile returns.
    bool again = false;
    CommonUtil::downloadFile(
        {{server.url("/a.png"), tmp("a.png")}}, [&again](bool ok) { again = ok; }, false);
    EXPECT_TRUE(again);
    EXPECT_EQ(server.requestCount("/a.png"), 1u);
}

TEST_F(CommonUtilDownloadTest, AFailureEndsTheBatchAtOnceUnlessFailuresAreSkipped)
{
    const auto strict = download({{server.url("/a.png"), tmp("a.png")},
                                  {server.url("/gone.png"), tmp("gone.png")},
                                  {server.url("/b.png"), tmp("b.png")}},
                                 false);
    ASSERT_TRUE(strict.has_value());
    EXPECT_FALSE(*strict);
    EXPECT_FALSE(fs::exists(tmp("gone.png")));

    // Other files than the dropped ones: a dropped transfer may still be winding down.
    const auto skipping = download({{server.url("/a.png"), tmp("a2.png")},
                                    {server.url("/gone.png"), tmp("gone2.png")},
                                    {server.url("/b.png"), tmp("b2.png")}},
                                   true);
    ASSERT_TRUE(skipping.has_value());
    EXPECT_TRUE(*skipping);
    EXPECT_EQ(readBytes(tmp("a2.png")), png);
    EXPECT_EQ(readBytes(tmp("b2.png")), png);
    EXPECT_FALSE(fs::exists(tmp("gone2.png")));
}

TEST_F(CommonUtilDownloadTest, APicturePathThatReceivesNoPngKeepsNoFile)
{
    const auto result = download({{server.url("/html.png"), tmp("html.png")}}, false);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(fs::exists(tmp("html.png")));
    // Other files are not pictures and are kept as they come.
    const auto other = download({{server.url("/data.bin"), tmp("data.bin")}}, false);
    EXPECT_TRUE(other.value_or(false));
    EXPECT_EQ(readBytes(tmp("data.bin")), "raw bytes");
}

TEST_F(CommonUtilDownloadTest, ACutPictureKeepsNoFile)
{
    // Cut by the server (its length says the whole was sent) or in transfer (the length says more).
    for (const char* name : {"/short.png", "/cut.png"}) {
        const auto result = download({{server.url(name), tmp(std::string(name).substr(1))}}, false);
        ASSERT_TRUE(result.has_value()) << name;
        EXPECT_FALSE(*result) << name;
        EXPECT_FALSE(fs::exists(tmp(std::string(name).substr(1)))) << name;
    }
    // A picture's name with a query after ".png" is checked too.
    const auto query = download({{server.url("/query.png"), tmp("query.png?v=2")}}, false);
    EXPECT_FALSE(query.value_or(true));
    EXPECT_FALSE(fs::exists(tmp("query.png?v=2")));
}

TEST_F(CommonUtilDownloadTest, AnEmptyOrBrokenPictureOnDiskIsFetchedAgain)
{
    // What a power cut after the rename or a damaged copy leaves under the final name.
    const std::string kept[] = {"", png.substr(0, png.size() / 2), "<html>not here</html>"};
    fs::create_directories(CommonPlatform::getTmpDirectoryPath());
    for (size_t i = 0; i < std::size(kept); ++i) {
        std::ofstream(tmp("a.png"), std::ios::binary | std::ios::trunc) << kept[i];
        const auto result = download({{server.url("/a.png"), tmp("a.png")}}, false);
        EXPECT_TRUE(result.value_or(false)) << i;
        EXPECT_EQ(server.requestCount("/a.png"), i + 1) << i;
        EXPECT_EQ(readBytes(tmp("a.png")), png) << i;
    }
    // Other files are kept as they stand, even empty.
    std::ofstream(tmp("data.bin")).flush();
    EXPECT_TRUE(download({{server.url("/data.bin"), tmp("data.bin")}}, false).value_or(false));
    EXPECT_EQ(server.requestCount("/data.bin"), 0u);
}

TEST_F(CommonUtilDownloadTest, OneBatchAtATime)
{
    server.holdReplies();
    int first = 0;
    CommonUtil::downloadFile(
        {{server.url("/a.png"), tmp("a.png")}}, [&first](bool) { ++first; }, false);
    std::optional<bool> second;
    CommonUtil::downloadFile(
        {{server.url("/b.png"), tmp("b.png")}}, [&second](bool ok) { second = ok; }, false);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second) << "refused while the first runs";
    server.releaseReplies();
    ASSERT_TRUE(pomutest::stepUntil([&] { return first > 0; }));
    EXPECT_FALSE(fs::exists(tmp("b.png")));

    std::optional<bool> empty;
    CommonUtil::downloadFile("", [&empty](bool ok) { empty = ok; });
    EXPECT_EQ(empty, std::optional<bool>(false));
    std::optional<bool> single;
    CommonUtil::downloadFile(server.url("/b.png"), [&single](bool ok) { single = ok; });
    ASSERT_TRUE(pomutest::stepUntil([&] { return single.has_value(); }));
    EXPECT_TRUE(*single);
    EXPECT_EQ(readBytes(tmp("b.png")), png);
}

} // namespace
