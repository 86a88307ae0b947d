#include "engine/network/Downloader.h"

#include "engine/testing/EngineTesting.h"
#include "support/KillPoint.h"
#include "support/MainLoopWait.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::network::DownloadTask;
using engine::network::Downloader;
using pomutest::ScriptedReply;
using pomutest::TestHttpServer;

namespace {

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every callback of one Downloader, by task identifier.
struct Outcomes {
    std::map<std::string, int> successes;
    std::map<std::string, int> errors;
    std::map<std::string, int> errorCodes;
    std::map<std::string, int> internalCodes;
    std::map<std::string, int64_t> progressSum;
    std::map<std::string, int64_t> lastTotal;

    void attach(Downloader& d)
    {
        d.onFileTaskSuccess = [this](const DownloadTask& t) { ++successes[t.identifier]; };
        d.onTaskError = [this](const DownloadTask& t, int code, int internal, const std::string&) {
            ++errors[t.identifier];
            errorCodes[t.identifier] = code;
            internalCodes[t.identifier] = internal;
        };
        d.onTaskProgress = [this](const DownloadTask& t, int64_t delta, int64_t total, int64_t) {
            progressSum[t.identifier] += delta;
            lastTotal[t.identifier] = total;
        };
    }
    [[nodiscard]] bool finished(const std::string& id) const { return successes.count(id) || errors.count(id); }
};

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::resetEngine(); }

    std::string body = std::string(150 * 1024, 'a') + std::string(150 * 1024, 'b');
    pomutest::TempDir tmp;
    TestHttpServer server;
};

TEST_F(DownloaderTest, DownloadsIntoTheTargetWithProgressAndOneSuccess)
{
    server.on("/res.zip", ScriptedReply(200, body, "application/zip"));
    Downloader downloader;
    Outcomes seen;
    seen.attach(downloader);
    const std::string target = tmp.file("res/sub/res.zip");
    const auto task = downloader.createDownloadFileTask(server.url("/res.zip"), target, "res");
    EXPECT_EQ(task->storagePath, target);

    ASSERT_TRUE(pomutest::stepUntil([&] { return seen.finished("res"); }));
    engine::testing::stepFrames(20);
    EXPECT_EQ(seen.successes["res"], 1);
    EXPECT_EQ(seen.errors.count("res"), 0u);
    EXPECT_EQ(slurp(target), body);
    EXPECT_FALSE(fs::exists(target + ".tmp"));
    EXPECT_EQ(seen.progressSum["res"], int64_t(body.size()));
    EXPECT_EQ(seen.lastTotal["res"], int64_t(body.size()));
}

TEST_F(DownloaderTest, AFileIsOnDiskBeforeItTakesItsName)
{
    // After a power cut the target is absent or whole: the body is synced before the rename, the
    // rename in its directory after it.
    server.on("/pic.bin", ScriptedReply(200, body, "application/octet-stream"));
    const std::string directory = fs::canonical(tmp.path()).string();
    const std::string target = directory + "/pic.bin";
    pomutest::StepLog log;
    Downloader downloader;
    Outcomes seen;
    seen.attach(downloader);
    downloader.createDownloadFileTask(server.url("/pic.bin"), target, "pic");
    ASSERT_TRUE(pomutest::stepUntil([&] { return seen.finished("pic"); }));
    EXPECT_EQ(seen.successes["pic"], 1);
    std::vector<std::string> steps;
    for (const std::string& step : log.steps())
        if (step.find(directory) != std::string::npos)
            steps.push_back(step);
    EXPECT_EQ(steps, (std::vector<std::string>{"fsync " + target + ".tmp", "rename " + target + ".tmp " + target,
                                               "fsync " + directory}));
    EXPECT_EQ(slurp(target), body);
}

TEST_F(DownloaderTest, ACutOrRefusedDownloadLeavesNoFileAndTheOldOneIntact)
{
    ScriptedReply cut(200, body);
    cut.dropAfterBytes = long(body.size() / 2);
    server.on("/cut", cut);
    server.on("/missing", ScriptedReply(404, "no"));
    std::ofstream(tmp.file("old.bin")) << "previous version";

    Downloader downloader;
    Outcomes seen;
    seen.attach(downloader);
    downloader.createDownloadFileTask(server.url("/cut"), tmp.file("new.bin"), "cut");
    downloader.createDownloadFileTask(server.url("/cut"), tmp.file("old.bin"), "replace");
    downloader.createDownloadFileTask(server.url("/missing"), tmp.file("missing.bin"), "missing");
    ASSERT_TRUE(pomutest::stepUntil(
        [&] { return seen.finished("cut") && seen.finished("replace") && seen.finished("missing"); }));
    engine::testing::stepFrames(20);

    for (const char* id : {"cut", "replace", "missing"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(seen.errors[id], 1);
        EXPECT_EQ(seen.successes.count(id), 0u);
    }
    EXPECT_EQ(seen.errorCodes["cut"], DownloadTask::ERROR_NETWORK);
    EXPECT_EQ(seen.errorCodes["missing"], DownloadTask::ERROR_HTTP_STATUS);
    EXPECT_EQ(seen.internalCodes["missing"], 404);
    EXPECT_FALSE(fs::exists(tmp.file("new.bin")));
    EXPECT_FALSE(fs::exists(tmp.file("missing.bin")));
    EXPECT_EQ(slurp(tmp.file("old.bin")), "previous version");
    for (const auto& e : fs::directory_iterator(tmp.path()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(DownloaderTest, AFilePastTheMaximumFailsAndLeavesNoFile)
{
    server.on("/announced", ScriptedReply(200, body));
    ScriptedReply streamed(200, body);
    streamed.chunked = true;
    server.on("/streamed", streamed);
    std::ofstream(tmp.file("old.bin")) << "previous version";

    engine::network::DownloaderHints hints;
    EXPECT_EQ(hints.maxFileSize, int64_t(1) << 30);
    hints.maxFileSize = int64_t(body.size()) - 1;
    Downloader downloader(hints);
    Outcomes seen;
    std::map<std::string, std::string> texts;
    seen.attach(downloader);
    const auto countError = downloader.onTaskError;
    downloader.onTaskError = [&](const DownloadTask& t, int code, int internal, const std::string& text) {
        countError(t, code, internal, text);
        texts[t.identifier] = text;
    };
    downloader.createDownloadFileTask(server.url("/announced"), tmp.file("announced.bin"), "announced");
    downloader.createDownloadFileTask(server.url("/streamed"), tmp.file("old.bin"), "streamed");
    ASSERT_TRUE(pomutest::stepUntil([&] { return seen.finished("announced") && seen.finished("streamed"); }));
    engine::testing::stepFrames(20);

    for (const char* id : {"announced", "streamed"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(seen.errors[id], 1);
        EXPECT_EQ(seen.errorCodes[id], DownloadTask::ERROR_NETWORK);
        EXPECT_EQ(seen.internalCodes[id], 63); // CURLE_FILESIZE_EXCEEDED
        EXPECT_NE(texts[id].find("larger than the limit"), std::string::npos) << texts[id];
    }
    EXPECT_FALSE(fs::exists(tmp.file("announced.bin")));
    EXPECT_EQ(slurp(tmp.file("old.bin")), "previous version");
    for (const auto& e : fs::directory_iterator(tmp.path()))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(DownloaderTest, BadRequestsAreReportedThroughTheErrorCallback)
{
    server.on("/f", ScriptedReply(200, body));
    server.holdReplies();
    Downloader downloader;
    Outcomes seen;
    seen.attach(downloader);
    downloader.createDownloadFileTask("", tmp.file("x"), "no-url");
    downloader.createDownloadFileTask(server.url("/f"), tmp.file("same"), "first");
    downloader.createDownloadFileTask(server.url("/f"), tmp.file("same"), "second");
    downloader.createDownloadFileTask("file:///etc/hostname", tmp.file("local"), "file-scheme");
    // Errors never arrive inside the call, only from the main loop.
    EXPECT_TRUE(seen.errors.empty());
    ASSERT_TRUE(pomutest::stepUntil([&] { return seen.finished("no-url") && seen.finished("second")
                                                  && seen.finished("file-scheme"); }));
    EXPECT_EQ(seen.errorCodes["no-url"], DownloadTask::ERROR_INVALID_PARAMS);
    EXPECT_EQ(seen.errorCodes["second"], DownloadTask::ERROR_INVALID_PARAMS);
    EXPECT_EQ(seen.errorCodes["file-scheme"], DownloadTask::ERROR_NETWORK);
    EXPECT_FALSE(fs::exists(tmp.file("local")));

    server.releaseReplies();
    ASSERT_TRUE(pomutest::stepUntil([&] { return seen.finished("first"); }));
    EXPECT_EQ(seen.successes["first"], 1);
    EXPECT_EQ(slurp(tmp.file("same")), body);
}

TEST_F(DownloaderTest, DestroyingTheDownloaderInItsOwnCallbackCancelsTheRest)
{
    server.on("/fast", ScriptedReply(200, "small"));
    ScriptedReply slow(200, body);
    slow.delay = std::chrono::seconds(20);
    server.on("/slow", slow);

    auto downloader = std::make_unique<Downloader>();
    int successes = 0;
    int errors = 0;
    downloader->onFileTaskSuccess = [&](const DownloadTask&) {
        ++successes;
        downloader.reset(); // the batch is over: discard the downloader from its own callback
    };
    downloader->onTaskError = [&](const DownloadTask&, int, int, const std::string&) { ++errors; };
    downloader->createDownloadFileTask(server.url("/slow"), tmp.file("slow.bin"), "slow");
    // The slow transfer is under way before the fast one can end the batch.
    ASSERT_TRUE(pomutest::stepUntil([&] { return server.requestCount("/slow") == 1; }));
    downloader->createDownloadFileTask(server.url("/fast"), tmp.file("fast.bin"), "fast");

    ASSERT_TRUE(pomutest::stepUntil([&] { return successes > 0; }));
    EXPECT_EQ(downloader, nullptr);
    // The slow transfer is cancelled: it ends without a callback and without a file.
    engine::testing::stepFrames(20);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(slurp(tmp.file("fast.bin")), "small");
    EXPECT_FALSE(fs::exists(tmp.file("slow.bin")));
}

} // namespace
