#pragma once
// The one Java VM of a test process, started in-process on first use with the
// project's compiled Java classes on its class path and handed to JniHelper.
// A process can create a JVM only once, so it lives until the process ends.

#include <jni.h>

#include <string>

namespace pomutest {

class TestJvm {
public:
    /// The running VM (created on the first call), or null when it cannot start;
    /// failure() then says why, for GTEST_SKIP.
    static JavaVM* get();
    [[nodiscard]] static const std::string& failure();
};

} // namespace pomutest
