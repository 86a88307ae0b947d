/*
 * Drives an EditBox with simulated typing, return and taps, and checks both the text it keeps and
 * the callbacks it sends. The recorder turns callbacks into strings in arrival order, so one
 * vector comparison covers order, number and payload. Every test starts from a reset engine with a
 * running scene and one box that reports to the recorder.
 */
#include "engine/ui/EditBox.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ui::EditBox;

namespace {

class Recorder : public engine::ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed:" + text); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
    std::vector<std::string> log;
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::resetEngine();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::testing::stepFrames(1);
        box = EditBox::create(engine::Size(243.0f, 36.0f), "dummy.png");
        box->setDelegate(&recorder);
        scene->addChild(box);
    }
    void TearDown() override { engine::testing::resetEngine(); }

    engine::Scene* scene = nullptr;
    EditBox* box = nullptr;
    // Held by value and destroyed only after TearDown, so the delegate pointer given to the box
    // stays valid while the engine is reset.
    Recorder recorder;
};

} // namespace

TEST_F(EditBoxTest, TypingReportsBeginChangesEndAndReturnInOrder)
{
    box->setMaxLength(6);
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    // The line feed is dropped and the rest arrives as one change, "changed:abc", not one per
    // character.
    EXPECT_TRUE(box->simulateTyping("ab\nc"));
    EXPECT_TRUE(box->isEditing());
    // Three of the six places are taken, so both kana and x fit while y and z are cut. A limit
    // counted in bytes would leave no room for the second kana.
    EXPECT_TRUE(box->simulateTyping("\xE3\x81\x82\xE3\x81\x84xyz")); // two kana count as two
    box->simulateReturn();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "changed:abc", "changed:abc\xE3\x81\x82\xE3\x81\x84x",
                                                      "end", "return"}));
    EXPECT_EQ(box->getText(), "abc\xE3\x81\x82\xE3\x81\x84x");
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, InputModesFilterWhatTheKeyboardCannotType)
{
    box->setInputMode(EditBox::InputMode::NUMERIC);
    box->simulateTyping("12a3-4");
    EXPECT_EQ(box->getText(), "1234");
    box->setText("");
    box->setInputMode(static_cast<EditBox::InputMode>(7)); // as callers pass it
    // Letters, the digit and the space pass here, while the kana and the line feed are dropped.
    box->simulateTyping("Ab\xE3\x81\x82 9\n");
    EXPECT_EQ(box->getText(), "Ab 9");
}

TEST_F(EditBoxTest, ADisabledBoxShowsTextButTakesNoInput)
{
    box->setText("Player");
    box->setEnabled(false);
    EXPECT_FALSE(box->simulateTyping("x"));
    engine::testing::tapNode(box);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "Player");
    // The log is also empty because setText from code sends no change callback.
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(EditBoxTest, ATapStartsEditing)
{
    box->setPosition(engine::Vec2(200.0f, 300.0f));
    engine::testing::tapNode(box);
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin"}));
    // Leaving the screen closes the keyboard.
    box->removeFromParent();
    // Removal ends the editing without a "return" entry.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "end"}));
}
