// The main of every test executable. Each test starts with a writable path of
// its own, a fresh directory under the system temp dir that goes when the next
// test starts or the run ends: a test that writes under the writable path
// without setting one (the commSeq mark, the cookie jar, saved settings) leaves
// nothing where the tests run. A fixture that sets its own path still may.

#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include "engine/FileUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class OwnWritablePath : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        _dir.reset();
        _dir = std::make_unique<pomutest::TempDir>();
        engine::FileUtils::getInstance()->setWritablePath(_dir->path());
    }

private:
    std::unique_ptr<pomutest::TempDir> _dir;
};

} // namespace

int main(int argc, char** argv)
{
    pomutest::runChildEntryIfAsked(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    auto* writable = new OwnWritablePath;
    listeners.Append(writable);
    const int result = RUN_ALL_TESTS();
    // The last test's directory goes now, not at some point of the process's exit.
    delete listeners.Release(writable);
    return result;
}
