/*
 * Gives window and dialog tests a fresh engine, fresh singletons and a small set of animation
 * projects for each test. SetUp first drops what an earlier test left, then sets the writable
 * path, writes the projects, loads "ui_test" and builds the nodes, in that order, because the
 * later steps rely on the earlier ones. A test opens a window with openWindow, or a dialog of its
 * own followed by settle, and must wait for it to accept taps before it calls tap. TearDown takes
 * the scene down before the animation data.
 */
#pragma once
// A running scene laid out like the game's scene layer (a centred dialog node
// at z 200, the touch effect layer at z 400), the test animation projects of
// the framework's windows and dialogs loaded strictly, and the sounds made.
// Test windows: TestWnd ("wnd/main" of "ui_test") and TestDialog ("dlg/main").

#include "App/GameManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Core/RapidJsonConfig.h"
#include "Core/TutorialManager.h"
#include "Data/TutorialInfo.h"
#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/TouchEffectLayer.h"
#include "UI/UIManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"
#include "support/PartTouch.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "support/UiProject.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {

namespace et = engine::testing;
using pomutest::UiPart;

/// A scene window of "wnd/main": "btn_close" closes it with 0, "btn_a" counts taps.
class TestWnd : public BaseWnd
{
  public:
    // Construction and init are separate, so a failed init deletes the object and returns null.
    // The result is autoreleased: add it to a parent, as openWindow does, or it goes away with the
    // pool. Another closePart makes a different button close the window.
    static TestWnd* create(const std::string& closePart = "btn_close")
    {
        auto* wnd = new TestWnd();
        if (!wnd->init()) {
            delete wnd;
            return nullptr;
        }
        wnd->initPlayer("ui_test", "wnd", "main", closePart);
        // The callback keeps a plain pointer to the window. The button belongs to the window's own
        // player, so a retained pointer would make the two hold each other.
        wnd->makeButton(wnd->getMainPlayer(), "btn_a", [wnd](AnimationPartSprite*) { ++wnd->taps; });
        wnd->autorelease();
        return wnd;
    }
    int taps = 0;
    int backKeys = 0;
    // Set to false to count back keys while the window stays open, since the key is then not
    // passed on to BaseWnd.
    bool closeOnBack = true;
    void onAndroidBackKeyReleased() override
    {
        ++backKeys;
        if (closeOnBack)
            BaseWnd::onAndroidBackKeyReleased();
    }
    using BaseWnd::_mainPlayer;
};

/// A dialog of "dlg/main": "btn_ok" -> 0, "btn_cancel" -> 1, "btn_inner" of the nested "inner" -> 7, and a
/// fixed text in "text_1".
class TestDialog : public BaseDialog
{
  public:
    // No player is made here, unlike in TestWnd; the overrides below name the project, pack and
    // motion for BaseDialog.
    static TestDialog* create()
    {
        auto* dialog = new TestDialog();
        if (!dialog->init()) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }
    std::string getSsbpPath() override { return "ui/ui_test.ssbp"; }
    std::string getDataKey() override { return "ui_test"; }
    std::string getSsaeName() override { return "dlg"; }
    std::string getMotionName() override { return "main"; }
    // Each entry holds the part of a nested player, or null for the dialog's main player, then the
    // button part and the code the dialog closes with.
    void getButtonSettings(std::vector<ButtonResult>& settings) override
    {
        settings.push_back({nullptr, "btn_ok", E_RESULT_OK});
        settings.push_back({nullptr, "btn_cancel", E_RESULT_CANCEL});
        // The code 7 differs from OK and Cancel, so a test can tell that the nested button was the
        // one that closed the dialog.
        settings.push_back({"inner", "btn_inner", static_cast<EResultCode>(7)});
        // The project written below has no such part, so each test dialog also carries a setting
        // whose button does not exist.
        settings.push_back({nullptr, "btn_missing", static_cast<EResultCode>(8)});
    }
    void getTextAreaSettings(std::vector<TextArea>& settings) override
    {
        settings.push_back({nullptr, "text_1", "fixed text"});
    }
};

// Base of the window tests. Classes that derive from it and override SetUp must call this one
// first, as the scene, the paths and the projects come from it.
class WndFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        et::resetEngine();
        ss::setLenientMode(false);
        // Animation data is held by a singleton, so data of an earlier test under the same key has
        // to go before this test loads its own file.
        ss::ResourceManager::getInstance()->removeAllData();
        TutorialManager::getInstance()->skipTutorial(false);
        CommonPlatform::resetForTest();
        UIManager::getInstance()->resetCachedGaps();
        // The path is changed before the settings object is dropped, so the next one created
        // starts under this test's own folder.
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        engine::UserDefault::destroyInstance();
        // Deleted here and made anew by the getInstance call below, which puts the touch switches
        // back to their initial state.
        GameManager::deleteGameManager();
        sounds = std::make_unique<pomutest::SoundLog>();
        writeProjects();
        // A failure here ends SetUp, and the framework then skips the test body, so no test runs
        // with the node pointers still null.
        ASSERT_EQ(ss::ResourceManager::getInstance()->addData("ui/ui_test.ssbp"), "ui_test");
        scene = engine::Scene::create();
        sceneLayer = engine::Layer::create();
        scene->addChild(sceneLayer);
        dialogLayer = engine::Node::create();
        // The layer is given the name that BaseDialog defines for it, so it can be found by name;
        // its place, 375 and 667, is the middle of a 750 by 1334 screen.
        dialogLayer->setName(BaseDialog::DIALOG_LAYER_NAME);
        dialogLayer->setPosition(375, 667);
        sceneLayer->addChild(dialogLayer, 200);
        touchLayer = TouchEffectLayer::create();
        sceneLayer->addChild(touchLayer, 400);
        // GameManager does not make the layer itself, so without this its effect switches would
        // have no layer to act on.
        GameManager::getInstance()->setTouchEffectLayer(touchLayer);
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override
    {
        TutorialManager::getInstance()->skipTutorial(false);
        // The engine goes first, while the animation data and the sound log still exist for nodes
        // that are being taken down. The node pointers of the fixture must not be used after this.
        et::resetEngine();
        ss::ResourceManager::getInstance()->removeAllData();
        sounds.reset();
        CommonPlatform::resetForTest();
        GameManager::deleteGameManager();
        engine::UserDefault::destroyInstance();
        UIManager::getInstance()->resetCachedGaps();
    }

  public:
    /// Adds master rows ("MastTutorial", "MastTutorialText") to the tutorial holder.
    static void addTutorials(const char* json)
    {
        rapidjson::Document master;
        master.Parse(json);
        // The ASSERT returns from this helper only. The calling test is marked as failed but goes
        // on, without the rows.
        ASSERT_FALSE(master.HasParseError());
        TutorialInfo::getInstance()->AddTutorialMastFromJson(master);
        TutorialInfo::getInstance()->AddTutorialTextMastFromJson(master);
    }

    // Writes the files only; SetUp loads "ui_test" itself and leaves the rest to the code that
    // needs them. SetUp must have set the writable path before.
    static void writeProjects()
    {
        using pomutest::UiAnime;
        using pomutest::UiPack;
        // A part is given as name, type, x and y, then width and height, and for an instance the
        // "pack/motion" it plays. "scroll_area", for example, is 600 by 400 at the origin. An
        // instance refers to a pack of the same project, as "inner" does in the dialog.
        pomutest::writeUiProject("ui/ui_test.ssbp",
                                 {pomutest::windowPack("wnd", "main",
                                                       {{"btn_close", "button", 100, 100},
                                                        {"btn_a", "button", 300, 100},
                                                        {"anc_list_item", "null", 75, 1100},
                                                        {"scroll_area", "null", 0, 0, 600, 400},
                                                        {"tab_a", "button", 100, 300},
                                                        {"tab_b", "button", 300, 300},
                                                        {"page_a", "null", 0, 500},
                                                        {"page_b", "null", 0, 500}}),
                                  pomutest::windowPack("dlg", "main",
                                                       {{"btn_ok", "button", 100, -200},
                                                        {"btn_cancel", "button", -100, -200},
                                                        {"inner", "instance", 0, 200, 0, 0, "inner/main"},
                                                        {"text_1", "normal", -200, 0}}),
                                  pomutest::windowPack("inner", "main", {{"btn_inner", "button", 0, 0}}),
                                  pomutest::windowPack("row", "main", {{"btn_row", "button", 500, 50}})});
        // The OK and the setting button share the place 150, -200, so a tap there reaches the
        // intended one only if the dialog hides the other.
        UiPack system{"anm_dlg_system",
                      {{"button_common_close", "button", 0, -200},
                       {"button_common_cancel", "button", -150, -200},
                       {"button_common_ok", "button", 150, -200},
                       {"button_common_setting", "button", 150, -200},
                       {"dlg_system_dlg_system_xs_1", "instance", 0, 0, 0, 0, "text/text"},
                       {"dlg_system_dlg_system_s_1", "instance", 0, 0, 0, 0, "text/text"}},
                      {UiAnime("dlg_system_xs_1"), UiAnime("dlg_system_s_1"), UiAnime("dlg_system_xs_2"),
                       UiAnime("dlg_system_s_2"), UiAnime("dlg_system_s_3")}};
        // Gives the title and the text parts numbered 7 to 12.
        std::vector<UiPart> textParts = {UiPart("systemfont_title")};
        for (int i = 7; i <= 12; ++i)
            textParts.emplace_back("systemfont_" + std::to_string(i));
        std::vector<UiPart> headerParts = {{"button_common_plus_ruby", "button", 100, -100},
                                           {"button_common_plus_coin", "button", 250, -100},
                                           {"button_common_plus_clover", "button", 400, -100},
                                           {"button_common_plus_dinner", "button", 550, -100},
                                           {"num_time_clover_1", "instance", 0, 0, 0, 0, "text/text"},
                                           {"num_time_ticket_1", "instance", 0, 0, 0, 0, "text/text"}};
        // These parts are plain "null" places without a picture or a size; only the plus buttons
        // above can be tapped.
        for (const char* part :
             {"num_header_ruby", "num_header_coin", "num_header_clover", "num_header_clover_2",
              "num_header_ruby_1", "num_header_coin_1", "num_header_clover_1", "num_header_clover_3",
              "ui_badge_sale_clover", "ui_badge_sale_ticket", "ui_badge_sale_coin", "ui_badge_sale_ruby",
              "ui_clover_endless", "ui_txt_full", "ui_ticket_endless", "ui_txt_full_1",
              "ui_txt_recovery_ticket", "ui_ticket_time_base"})
            headerParts.emplace_back(part, "null");
        UiPack header{"menu_header", headerParts, {UiAnime("menu_header"), UiAnime("menu_header_ruby")}};
        // The "text" pack is shared: both the system dialog bodies and the header's two time parts
        // play "text/text", so it has to be in this project with them.
        pomutest::writeUiProject("ui/ui_menu_main.ssbp",
                                 {system, pomutest::windowPack("text", "text", textParts), header});
        pomutest::writeUiProject("ui/ui_loading.ssbp", {pomutest::windowPack("anm_loading", "loading", {})});
        pomutest::writeUiProject("ui/ui_tap_effect.ssbp",
                                 {pomutest::windowPack("eff_tap_clover", "clover", {})});
    }

    /// Adds a window to the scene (below the dialog layer), opens it with a recording callback and lets
    /// its open labels end.
    TestWnd* openWindow(std::vector<int>* codes = nullptr)
    {
        TestWnd* wnd = TestWnd::create();
        sceneLayer->addChild(wnd, 0);
        // The callback keeps the caller's pointer and may run long after this function returns,
        // when the window closes, so the vector must outlive the window. With null the codes are
        // dropped.
        wnd->open([codes](EResultCode code) {
            if (codes)
                codes->push_back(code);
        });
        // An ASSERT cannot be used in a function that returns a value, so after a failure the
        // window is still returned, not yet ready for taps.
        EXPECT_TRUE(et::runUntil([wnd] { return wnd->isTapable(); }, 60, "the window opened"));
        return wnd;
    }

    /// Lets a window's open labels end.
    static void settle(BaseWnd* wnd)
    {
        // Takes any BaseWnd, so it serves dialogs too. Taps sent before this point could arrive
        // while the window does not accept them.
        EXPECT_TRUE(et::runUntil([wnd] { return wnd->isTapable(); }, 60, "opened"));
    }

    /// Taps a button part through the dispatcher at the centre of its hit area.
    static void tap(AnimationPartSprite* button)
    {
        // Fails on a part that was not found instead of using a null sprite; the ASSERT leaves
        // only this helper, and the test continues.
        ASSERT_NE(button, nullptr);
        et::touchBegin(centerOf(button));
        // The centre is worked out again, so the release still lands on the button if the press
        // has moved or scaled it.
        et::touchEnd(centerOf(button));
    }
    static void tap(AnimationPlayer* player, const std::string& part) { tap(player->spriteOfPart(part)); }
    static engine::Vec2 centerOf(AnimationPartSprite* button) { return pomutest::buttonHitPoint(button); }

    // Declared before the sound log and so destroyed after it; the folder stays in place through
    // TearDown.
    pomutest::TempDir writable;
    std::unique_ptr<pomutest::SoundLog> sounds;
    // Plain pointers that own nothing: the running scene keeps these nodes, from SetUp until the
    // engine reset in TearDown. A test that removes one from its parent must not use the pointer
    // afterwards.
    engine::Scene* scene = nullptr;
    engine::Layer* sceneLayer = nullptr;
    engine::Node* dialogLayer = nullptr;
    TouchEffectLayer* touchLayer = nullptr;
};

} // namespace uitest
