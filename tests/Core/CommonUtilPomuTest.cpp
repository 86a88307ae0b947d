// The results of characters received outside the lottery: new, skill-level-up and power-up chains in
// their order under stepped frames, each completion once, and the currency of a character at its highest
// skill level.

#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/LocalizedManager.h"
#include "Dialog/Gacha/GachaResultActiveSkillDialog.h"
#include "Dialog/Gacha/GachaResultDialog.h"
#include "Dialog/Gacha/GachaResultNewDialog.h"
#include "Dialog/Gacha/GachaResultRollingSkillDialog.h"
#include "UI/CommonDialog.h"
#include "UI/WndFixture.h"

#include "engine/FileUtils.h"
#include "engine/RefPtr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace et = engine::testing;
using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;
using uitest::TestWnd;

// The rows are shaped to reach different results. Growth 10 has a step at level 2 and growth 20
// has none past level 1, which decides whether an active skill dialog appears. In the expectations
// below, deliverFlag 2 goes with the "_pomu" animations and rubies, 0 with the "_tapi" ones and
// coins.
const char* const MASTER = R"({"masterVersion":"1","masterData":{
  "MastPomu":[
    {"pomuId":1,"pomuName":"Aki","maxSkillLv":5,"activeSkillGrowthId":10,"deliverFlag":2},
    {"pomuId":2,"pomuName":"Bun","maxSkillLv":5,"activeSkillGrowthId":10,"deliverFlag":0},
    {"pomuId":3,"pomuName":"Cho","maxSkillLv":5,"activeSkillGrowthId":20,"deliverFlag":2},
    {"pomuId":4,"pomuName":"Dai","maxSkillLv":3,"activeSkillGrowthId":10,"deliverFlag":0},
    {"pomuId":5,"pomuName":"Eri","maxSkillLv":3,"activeSkillGrowthId":10,"deliverFlag":2}],
  "MastPomuSkillGrowth":[
    {"skillGrowthId":10,"level":1,"requiredLevel":1},{"skillGrowthId":10,"level":2,"requiredLevel":2},
    {"skillGrowthId":20,"level":1,"requiredLevel":1}],
  "MastCommodity":[{"commodityId":10,"price":30},{"commodityId":20,"price":5000}]
}})";

// Gives the player five characters, each at a level that leads to a different chain, and records
// what a chain shows in `log` so that a test can compare the whole sequence.
class CommonUtilPomuTest : public uitest::WndFixture
{
  protected:
    void SetUp() override
    {
        WndFixture::SetUp();
        rapidjson::Document master;
        master.Parse(MASTER);
        // A fatal failure in SetUp keeps the test body from running, so no chain starts on
        // half-loaded master data.
        ASSERT_FALSE(master.HasParseError());
        ASSERT_TRUE(GameManager::getInstance()->setMaster(master));
        auto me = std::make_unique<PlayerData>();
        // Pairs of id and skill level. Level 0 leads to the new-character result, 1 and 2 leave
        // room to rise, and 3 is already the maximum for characters 4 and 5.
        for (const auto& [pomuId, skillLevel] :
             std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}) {
            PlayerPomuData record;
            record.pomuId = pomuId;
            record.skillLevel = skillLevel;
            me->setPlayerPomuData(record);
        }
        GameManager::getInstance()->setMyPlayerData(std::move(me));

        std::vector<UiPart> buttons;
        for (const char* button :
             {"button_common_ok_1", "button_pmlist_gacha_again_1", "button_common_close2_1",
              "button_common_close2_2", "button_skip_all_skip_all_1"})
            buttons.emplace_back(button, "button", 0, 0);
        std::vector<UiAnime> animations;
        for (const char* name :
             {"gacha_get_tapi", "gacha_get_pomu", "gacha_powerup_pomu", "gacha_powerup_tapi",
              "gacha_new_tapi", "gacha_new_pomu", "gacha_after_skillup_tapi", "gacha_after_skillup_pomu",
              "gacha_after_rollingup_tapi", "gacha_after_rollingup_pomu"})
            animations.emplace_back(name);
        // One pack holds every animation, which is why the logged names all begin with
        // "anm_gacha_after/".
        pomutest::writeUiProject("ui/ui_pmlist.ssbp", {UiPack("anm_gacha_after", buttons, animations)});

        std::filesystem::create_directories("localized");
        // The format takes its arguments by number and puts the amount, third, before the currency
        // name, second. Arguments passed in the wrong order would therefore spoil the message.
        std::ofstream("localized/Localized_en")
            << "LS_MSG_FORMAT_SKILL_LEVEL_MAX = \"%1$s is at its top: %3$d %2$s instead\";\n"
               "LS_TEXT_SKILL_LEVEL_MAX = \"Skill level max\";\nLS_TEXT_RUBY = \"rubies\";\n"
               "LS_TEXT_COIN = \"coins\";\n";
        // Purged before the language loads, so that a lookup remembered from before the file was
        // written cannot hide it.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ASSERT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(LanguageType::ENGLISH));
    }

    void TearDown() override
    {
        // `seen` holds references to nodes, so they are released before the base fixture tears
        // down what they belong to.
        seen.clear();
        WndFixture::TearDown();
    }

    // The record is used without a null check, so pass an id that SetUp gave the player.
    static int skillLevel(int pomuId)
    {
        return GameManager::getInstance()->getMyPlayerData()->getPlayerPomuData(pomuId)->skillLevel;
    }

    /// Steps frames, noting each presentation and dialog as it comes, where it sits, and closing each
    /// dialog once it can be tapped, until `done` holds.
    void play(BaseWnd* wnd, const std::function<bool()>& done)
    {
        // The limit turns a chain that never completes into a failed assertion instead of a hang.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            // Results may be children of the window or of the dialog layer, so both are searched
            // and the log says which one held each node.
            for (engine::Node* parent : {static_cast<engine::Node*>(wnd), dialogLayer}) {
                const std::string where = parent == wnd ? "window" : "layer";
                for (engine::Node* child : parent->getChildren()) {
                    // The node name is what justifies the static cast below. A presentation is
                    // noted and otherwise left to run out by itself.
                    if (child->getName() == GachaResultDialog::PRESENTATION_NAME) {
                        const auto* player = static_cast<ss::Player*>(child);
                        note(child, "presentation " + player->getPlayAnimeName() + " on " + where);
                        continue;
                    }
                    auto* dialog = dynamic_cast<BaseDialog*>(child);
                    // A dialog that cannot be tapped yet is passed over without being noted, so a
                    // later frame picks it up again.
                    if (!dialog || !dialog->isTapable() || dialog->isClosed())
                        continue;
                    // The default is the close button. The active skill dialog is left through its
                    // OK button, and a plain message has no button here and is closed in code.
                    const char* button = "button_common_close2_2";
                    std::string name = "message";
                    if (dynamic_cast<GachaResultNewDialog*>(dialog))
                        name = "new";
                    else if (dynamic_cast<GachaResultActiveSkillDialog*>(dialog))
                        name = "active", button = "button_common_ok_1";
                    else if (dynamic_cast<GachaResultRollingSkillDialog*>(dialog))
                        name = "rolling";
                    else if (dynamic_cast<CommonDialog*>(dialog))
                        button = nullptr;
                    // A dialog already noted has had its tap. It may remain a child while it
                    // closes, and this keeps it from being tapped again.
                    if (!note(child, name + " " + dialog->getAnimationName() + " on " + where))
                        continue;
                    if (button)
                        tap(dialog->getMainPlayer(), button);
                    else
                        dialog->close(E_RESULT_OK);
                }
            }
            et::stepFrames(1);
        }
        // A fatal assertion in a helper returns from the helper alone; the calling test carries on
        // with its own checks.
        ASSERT_TRUE(done()) << "the chain ended";
        // The extra frames give a second completion or a leftover node time to show before the
        // test counts them.
        et::stepFrames(30);
    }

    /// Notes a node the first time it is seen; false when it was seen before. The nodes seen are held, so a
    /// later one made where a closed one was is not taken for it.
    bool note(engine::Node* node, const std::string& what)
    {
        if (std::find(seen.begin(), seen.end(), node) != seen.end())
            return false;
        seen.emplace_back(node);
        log.push_back(what);
        return true;
    }

    // Keeps the two effects the results are checked by, in playing order, and drops others, so
    // unrelated sounds do not disturb the comparison.
    std::vector<int> resultSounds()
    {
        std::vector<int> picked;
        for (int effect : sounds->effects())
            if (effect == 97 || effect == 100)
                picked.push_back(effect);
        return picked;
    }

    std::vector<engine::RefPtr<engine::Node>> seen;
    std::vector<std::string> log;
};

// Each chain is started from the completion of the one before, so the order of `completions` also
// proves that none overlapped.
TEST_F(CommonUtilPomuTest, ThreeCharactersPlayTheirNewSkillAndPowerUpResultsInOrder)
{
    TestWnd* wnd = openWindow();
    // Drops whatever opening the window played.
    sounds->clear();
    std::vector<std::string> completions;
    CommonUtil::onGetPomuCommon(wnd, 1, [&](EResultCode code) {
        completions.push_back("new " + std::to_string(code));
        CommonUtil::onGetPomuCommon(wnd, 2, [&](EResultCode skillCode) {
            completions.push_back("skill " + std::to_string(skillCode));
            CommonUtil::onPowerupPomuSucceed(wnd, 3, [&](EResultCode powerCode) {
                completions.push_back("power-up " + std::to_string(powerCode));
            });
        });
    });
    play(wnd, [&] { return completions.size() == 3; });

    // Character 2 rises from 1 to 2, where growth 10 has a step, so the active skill dialog comes
    // before the rolling one. Character 3 rises to 3, where growth 20 has nothing, and gets the
    // rolling dialog alone. The power-up call puts its nodes on the layer, the other two on the
    // window.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "new anm_gacha_after/gacha_new_pomu on window",
                       "presentation anm_gacha_after/gacha_get_tapi on window",
                       "active anm_gacha_after/gacha_after_skillup_tapi on window",
                       "rolling anm_gacha_after/gacha_after_rollingup_tapi on window",
                       "presentation anm_gacha_after/gacha_powerup_pomu on layer",
                       "rolling anm_gacha_after/gacha_after_rollingup_pomu on layer",
                   }));
    EXPECT_EQ(completions, (std::vector<std::string>{"new 1", "skill 1", "power-up 1"}));
    // Four sounds, matching the four dialogs in the log.
    EXPECT_EQ(resultSounds(), (std::vector<int>{97, 100, 100, 100}));
    EXPECT_EQ(skillLevel(1), 1);
    EXPECT_EQ(skillLevel(2), 2);
    EXPECT_EQ(skillLevel(3), 3);
    for (engine::Node* parent : {static_cast<engine::Node*>(wnd), dialogLayer})
        EXPECT_EQ(parent->getChildByName(GachaResultDialog::PRESENTATION_NAME), nullptr)
            << "presentations went";
}

TEST_F(CommonUtilPomuTest, ACharacterAtItsTopSkillLevelTurnsIntoCurrencyWithOneMessage)
{
    TestWnd* wnd = openWindow();
    PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // The fixture sets no balance, so the test compares against the amounts held before the call.
    const int coins = me->getCoin();
    const int rubies = me->getRuby();
    int done = 0;
    CommonUtil::onGetPomuCommon(wnd, 4, [&](EResultCode) { ++done; });
    // The message is there as soon as the call returns, before any frame is stepped.
    auto* message = dynamic_cast<CommonDialog*>(wnd->getChildByName(CommonDialog::NODE_NAME));
    ASSERT_NE(message, nullptr) << "in front of the window";
    EXPECT_EQ(message->getMessage(), "Dai is at its top: 5000 coins instead");
    EXPECT_EQ(message->getTitle(), "Skill level max");
    play(wnd, [&] { return done > 0; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"message anm_dlg_system/dlg_system_xs_1 on window"}));
    // Character 4 is worth the 5000 of commodity 20, paid in coins; the ruby balance and the skill
    // level stay put.
    EXPECT_EQ(me->getCoin(), coins + 5000);
    EXPECT_EQ(me->getRuby(), rubies);
    EXPECT_EQ(skillLevel(4), 3);
    EXPECT_TRUE(resultSounds().empty());

    // The first message has left by now, so the lookup by name finds the new one.
    CommonUtil::onGetPomuCommon(wnd, 5, [&](EResultCode) { ++done; });
    message = dynamic_cast<CommonDialog*>(wnd->getChildByName(CommonDialog::NODE_NAME));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessage(), "Eri is at its top: 30 rubies instead");
    // Checked with the message still open: the currency is credited by the call itself and does
    // not wait for the player to close it.
    EXPECT_EQ(me->getRuby(), rubies + 30);
}

// With nothing to show, the chain must still complete exactly once, or a caller waiting for it
// would be stuck.
TEST_F(CommonUtilPomuTest, WithoutItsAnimationFileTheChainStillEnds)
{
    // Removed before the window opens, so nothing can have loaded it during this test.
    std::filesystem::remove("ui/ui_pmlist.ssbp");
    TestWnd* wnd = openWindow();
    int done = 0;
    CommonUtil::onGetPomuCommon(wnd, 2, [&](EResultCode) { ++done; });
    play(wnd, [&] { return done > 0; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(GachaResultNewDialog::createWithPomuIdForGiftbox(1), nullptr);
    // The level still rises from 1 to 2: the gain does not depend on the result being shown.
    EXPECT_EQ(skillLevel(2), 2);
}

} // namespace
