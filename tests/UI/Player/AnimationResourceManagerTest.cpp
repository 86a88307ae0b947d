/*
 * Exercises the background loading and the lookups of AnimationResourceManager against real
 * project files. The first fixture keeps one project text in memory and writes it under new names,
 * so that each file gives its own data key; a worker thread reads the files, and the callbacks
 * arrive while the tests step frames. The lookup and registry tests need no worker: they query the
 * window project, which PlayerFixture loads through ss::ResourceManager and the manager sees under
 * the same key.
 */
#include "PlayerFixture.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Scheduler.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace et = engine::testing;

namespace {

// Frames are cheap and the worker reads real files: the bound is generous, the wait ends at the completion.
constexpr int SPIN_BOUND = 50'000'000;

class AnimationResourceManagerTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        std::ifstream in(pomutest::sourcePath("tests/fixtures/anim/window.ssbp"));
        std::stringstream text;
        text << in.rdbuf();
        project = text.str();
    }
    void TearDown() override
    {
        // Both calls come before the base teardown, which resets the engine and removes all data
        // that a late request could still use. The hook is cleared so that it does not carry over
        // to the next test on the shared manager.
        manager->setWorkerHook(nullptr);
        manager->waitForQuit();
        PlayerFixture::TearDown();
    }

    std::string writeProject(const std::string& name, const std::string& contents)
    {
        // The temporary stream is closed at the end of its statement, so the whole file is written
        // before a request hands its path to the worker.
        std::string path = files.file(name);
        std::ofstream(path) << contents;
        return path;
    }

    AnimationResourceManager* manager = AnimationResourceManager::getInstance();
    pomutest::TempDir files;
    std::string project;
};

TEST_F(AnimationResourceManagerTest, CompletesTwentyRequestsInRequestOrderOnTheMainThread)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    // Shared state: a completion left over by a failed run must not reach a dead frame.
    auto state = std::make_shared<std::pair<std::vector<std::string>, bool>>();
    // Starts true and is only ever and-ed, so a single callback on another thread leaves it false
    // for the rest of the run.
    state->second = true;
    std::vector<std::string>& completed = state->first;
    std::vector<std::string> expected;
    ASSERT_TRUE(pomutest::writeWindowCellMapPicture(files.file("ui_num.png")));
    for (int i = 0; i < 20; ++i) {
        std::string name = "ui_async_" + std::to_string(i);
        // The second file is much larger, so it takes the worker longest.
        std::string contents = project + (i == 1 ? std::string(1 << 20, ' ') : std::string());
        manager->addDataAsync(writeProject(name + ".ssbp", contents), [state, mainThread](const std::string& key) {
            state->second = state->second && std::this_thread::get_id() == mainThread;
            state->first.push_back(key);
        });
        expected.push_back(name);
    }
    // No frame has run yet, so nothing may have completed even if the worker is through with a
    // file: the main loop delivers the completions, which also makes the count of 20 exact here.
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(manager->getRequestsInFlight(), 20);
    ASSERT_TRUE(et::runUntil([&] { return completed.size() == 20; }, SPIN_BOUND, "20 completions"));
    EXPECT_EQ(completed, expected);
    EXPECT_TRUE(state->second);
    for (const std::string& key : expected)
        EXPECT_TRUE(manager->isDataKeyExists(key)) << key;
    EXPECT_EQ(manager->getRequestsInFlight(), 0);
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        "AnimationResourceManager::addDataAsyncCallBack", manager));
    // The images were decoded on the worker and registered with the texture cache.
    ASSERT_EQ(manager->getTextureList("ui_async_7").size(), 1u);
    EXPECT_NE(manager->getTextureList("ui_async_7")[0], nullptr);
    AnimationPlayer* player = AnimationPlayer::create("ui_async_7");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->play("window/main", "open", "opened", 1));
}

TEST_F(AnimationResourceManagerTest, TheMainLoopRunsWhileTheWorkerIsHeld)
{
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    manager->setWorkerHook([&](const std::string& path) {
        if (path.find("held") == std::string::npos)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers both orders: if go is already set when the worker gets here, the
        // wait returns at once and an earlier notify is not missed.
        released.wait(lock, [&] { return go; });
    });
    auto done = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& completed = *done;
    auto record = [done](const std::string& key) { done->push_back(key); };
    manager->addDataAsync(writeProject("held.ssbp", project), record);
    manager->addDataAsync(writeProject("after.ssbp", project), record);
    // The frames must go on although the first file is blocked, and the second request may not be
    // delivered ahead of it.
    et::stepFrames(30);
    EXPECT_TRUE(completed.empty());
    {
        // go changes under the mutex the hook waits with, so the change cannot fall between the
        // check of the predicate and the sleep.
        std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    released.notify_all();
    ASSERT_TRUE(et::runUntil([&] { return completed.size() == 2; }, SPIN_BOUND, "both completions"));
    EXPECT_EQ(completed, (std::vector<std::string>{"held", "after"}));
}

TEST_F(AnimationResourceManagerTest, KnownMissingAndBrokenFilesStillComplete)
{
    auto done = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& completed = *done;
    auto record = [done](const std::string& key) { done->push_back(key); };
    // The key is the file name without directory and extension. The fixture has loaded that key,
    // so the callback runs inside the call, before any frame; the absent file below completes in
    // the same way.
    manager->addDataAsync("tests/fixtures/anim/window.ssbp", record); // already loaded as "window"
    EXPECT_EQ(completed, (std::vector<std::string>{"window"}));
    manager->addDataAsync(files.file("ui_nothing_here.ssbp"), record);
    EXPECT_EQ(completed, (std::vector<std::string>{"window", "ui_nothing_here"}));
    EXPECT_EQ(manager->getRequestsInFlight(), 0);

    // Half of the text exists as a file but does not load. Its callback still runs with the key,
    // so a completion alone does not mean success; isDataKeyExists tells the two apart.
    manager->addDataAsync(writeProject("ui_broken.ssbp", project.substr(0, project.size() / 2)), record);
    ASSERT_TRUE(et::runUntil([&] { return completed.size() == 3; }, SPIN_BOUND, "broken completion"));
    EXPECT_EQ(completed.back(), "ui_broken");
    EXPECT_FALSE(manager->isDataKeyExists("ui_broken"));

    EXPECT_EQ(AnimationResourceManager::getDataKey("ui/ui_menu_main.ssbp"), "ui_menu_main");
    std::string dir, file;
    AnimationResourceManager::splitPath(dir, file, "ui/sub/ui_menu_main.ssbp");
    EXPECT_EQ(dir, "ui/sub/");
    EXPECT_EQ(file, "ui_menu_main.ssbp");
}

} // namespace

namespace {

struct UnknownLookup {
    const char* dataKey;
    const char* cellMap;
};
// Names each case by its lookup (the listed test names stay the same from build to build).
void PrintTo(const UnknownLookup& lookup, std::ostream* out)
{
    *out << '"' << lookup.dataKey << "\" / \"" << lookup.cellMap << '"';
}

class AnimationResourceManagerLookupTest : public PlayerFixture,
                                           public ::testing::WithParamInterface<UnknownLookup> {};

TEST_P(AnimationResourceManagerLookupTest, UnknownFilesOrCellMapsGiveNothingAndChangeNothing)
{
    AnimationResourceManager* manager = AnimationResourceManager::getInstance();
    engine::Texture2D* own = manager->getTexture("window", "ui_num");
    ASSERT_NE(own, nullptr);
    engine::RefPtr<engine::Texture2D> other(new engine::Texture2D());
    // RefPtr took its own reference, so dropping the one from new leaves it as the sole owner
    // here.
    other->release();

    // The change has to be dropped: the lookup stays null, and the known texture keeps its
    // pointer, which a fallback to a loaded project would have replaced.
    manager->changeTexture(GetParam().dataKey, GetParam().cellMap, other.get());
    EXPECT_EQ(manager->getTexture(GetParam().dataKey, GetParam().cellMap), nullptr);
    EXPECT_EQ(manager->getTexture("window", "ui_num"), own);
    // The pair window / no_map has a known key and so a filled list; empty lists are expected just
    // for keys that are not registered.
    if (!manager->isDataKeyExists(GetParam().dataKey)) {
        EXPECT_TRUE(manager->getTextureNameList(GetParam().dataKey).empty());
        EXPECT_TRUE(manager->getTextureList(GetParam().dataKey).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Lookups, AnimationResourceManagerLookupTest,
                         ::testing::Values(UnknownLookup{"nowhere", "ui_num"}, UnknownLookup{"window", "no_map"},
                                           UnknownLookup{"", ""}));

using AnimationResourceManagerRegistryTest = PlayerFixture;

TEST_F(AnimationResourceManagerRegistryTest, RegisteredFilesAreListedUntilRemoved)
{
    AnimationResourceManager* manager = AnimationResourceManager::getInstance();
    // The exact list also shows that nothing is left over from an earlier test, since the fixture
    // removes all data before it loads window.
    EXPECT_EQ(manager->getDataNameList(), (std::vector<std::string>{"window"}));
    ASSERT_EQ(manager->getTextureNameList("window").size(), 1u);
    EXPECT_NE(manager->getTextureNameList("window")[0].find("ui_num.png"), std::string::npos);
    manager->removeData("window");
    EXPECT_FALSE(manager->isDataKeyExists("window"));
    EXPECT_TRUE(manager->getDataNameList().empty());
    EXPECT_TRUE(manager->getTextureList("window").empty());
}

} // namespace
