/*
 * Resets the engine, the audio and the resource singletons before and after each test, so that one
 * test's state does not reach the next. Derived fixtures call this SetUp first and this TearDown
 * last, because the scene, the key and the working directory belong to this class.
 */
#pragma once
// A running scene, the window fixture project loaded strictly (no placeholders),
// and a working directory holding the tap sound so played effects can be counted.

#include "UI/Player/AnimationPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"
#include "support/TempDir.h"
#include "support/WindowProject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        engine::AudioEngine::stopAll();
        ss::setLenientMode(false);
        ss::ResourceManager::getInstance()->removeAllData();
        // Saved before the change below, since the process has one working directory and TearDown
        // must restore it while _dir still exists.
        _oldDir = std::filesystem::current_path();
        std::filesystem::create_directories(_dir.file("sound/se"));
        std::ofstream(_dir.file("sound/se/01_tap.ogg")) << "tap";
        std::filesystem::current_path(_dir.path());
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        key = ss::ResourceManager::getInstance()->addData(window.projectPath());
        ASSERT_EQ(key, "window");
    }

    void TearDown() override
    {
        engine::testing::resetEngine();
        engine::AudioEngine::stopAll();
        ss::ResourceManager::getInstance()->removeAllData();
        ss::setLenientMode(false);
        std::filesystem::current_path(_oldDir);
    }

    AnimationPlayer* addPlayer(const std::string& animation = "window/main")
    {
        AnimationPlayer* player = AnimationPlayer::create(key);
        scene->addChild(player);
        // An empty name leaves the player without an animation. The qualified call runs the play
        // of ss::Player itself, not that of AnimationPlayer; the pause that follows applies in
        // both cases.
        if (!animation.empty())
            player->ss::Player::play(animation, 1);
        player->animePause();
        return player;
    }

    static int playingSounds() { return engine::AudioEngine::getPlayingAudioCount(); }

    pomutest::WindowProject window;
    engine::Scene* scene = nullptr;
    std::string key;

private:
    pomutest::TempDir _dir;
    std::filesystem::path _oldDir;
};
