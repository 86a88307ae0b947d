#pragma once
// Fixture of the bridge tests against the Java stand-ins in the in-process
// JVM: links the stand-ins' native methods to the library, resets the
// stand-ins, the bridge state and the engine, and reads back what Java saw.

#include "App/GameManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/Platform/IAPManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/Platform/TapjoyIntegration.h"
#include "support/TempDir.h"
#include "support/jvm/TestJvm.h"

#include "engine/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>

extern "C" JNIEXPORT void JNICALL Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeLoginCallback(JNIEnv*,
                                                                                                          jobject,
                                                                                                          jstring);

namespace pomutest {

inline const std::string STAND_IN = "jp/co/brightmoor/pomuland/pomupomu/StandIn";
inline const std::string ACTIVITY = "jp/co/brightmoor/pomuland/pomupomu/AppActivity";
inline const std::string BILLING = "jp/co/brightmoor/pomuland/pomupomu/BillingManager";
inline const std::string COMPOSER = "jp/co/brightmoor/pomuland/pomupomu/TwitterComposerResultReceiver";

class JavaLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestJvm::get())
            GTEST_SKIP() << "no in-process JVM: " << TestJvm::failure();
        linkNatives();
        engine::testing::resetEngine();
        JniHelper::callStaticVoidMethod(STAND_IN, "reset");
        CommonPlatform::resetForTest();
        TapjoyIntegration::resetForTest();
        IronSourceManager::getInstance()->setInit(false);
        IAPManager::getInstance()->clearAndroidUnConsumedItemMap();
        IAPManager::getInstance()->clearAndroidRecoveryTransactionInfo();
        GameManager::deleteGameManager();
        _dir = std::make_unique<TempDir>();
        engine::FileUtils::getInstance()->setWritablePath(_dir->path());
        _mainThread = std::this_thread::get_id();
    }

    void TearDown() override
    {
        if (!TestJvm::get())
            return;
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
        GameManager::setDeviceClock(nullptr);
    }

    /// The calls Java recorded since the last look, one a line.
    static std::string calls() { return JniHelper::callStaticStringMethod(STAND_IN, "takeCalls"); }
    static void setFlag(const std::string& key, bool value)
    {
        JniHelper::callStaticVoidMethod(STAND_IN, "setFlag", key, value);
    }
    static void setText(const std::string& key, const std::string& value)
    {
        JniHelper::callStaticVoidMethod(STAND_IN, "setText", key, value);
    }
    /// Native entries arrive from a fresh Java thread from now on.
    static void fromOtherJavaThread() { JniHelper::callStaticVoidMethod(STAND_IN, "setOtherThread", true); }
    /// Runs the main-thread queue once.
    static void nextFrame() { engine::testing::stepFrames(1); }
    [[nodiscard]] bool onMainThread() const { return std::this_thread::get_id() == _mainThread; }

private:
    static void linkNatives()
    {
        static bool linked = false;
        if (linked)
            return;
        // The entries live in the game library this test links; loading it by its path from the
        // stand-ins binds their native methods to this very copy.
        Dl_info info{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(&Java_jp_co_brightmoor_pomuland_pomupomu_AppActivity_nativeLoginCallback),
                         &info),
                  0);
        JniHelper::callStaticVoidMethod(STAND_IN, "loadNativeLibrary", std::string(info.dli_fname));
        linked = true;
    }

    std::unique_ptr<TempDir> _dir;
    std::thread::id _mainThread;
};

} // namespace pomutest
