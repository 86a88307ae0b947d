#pragma once
// A stage played in the real puzzle scene against the local game server, with lenient art, for the
// window's skill, item and tutorial tests: a companion with an active skill, the three in-play items
// and their tutorial twins in the master, and helpers to tap pieces and footer buttons.

#include "support/GameServerTest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class AnimationPlayer;
class MainWnd;
class PomuBase;
class PomuMatrix;

namespace pomutest {

class StageMaster;

class PuzzleWindowTest : public GameServerTest {
public:
    /// What a play starts with.
    struct Setup {
        int moves = 10;
        int missionCount = 30;
        /// 0 the player turns the board, 1 it turns after every move, 2 it never turns.
        int turnMode = 2;
        /// The layout picture (see StageMaster::layout).
        std::string board;
        /// The companion's skill type (character 1, skill id 7001); 0: no companion.
        int skillType = 0;
        /// With a skill type: my companion slots, each other character in them owned without a skill.
        std::vector<int> companionSlots = {1};
        float effectVal = 3;
        float effectVal2 = 0;
        int probability = 100;
        /// The stage allows the three in-play items.
        bool itemsAllowed = true;
        /// Members put into "masterData" (each ending with ", ").
        std::string extraMaster;
        /// More rows of the stage's own tables (missions, bosses).
        std::function<void(StageMaster&)> rows;
        /// Commodity ids free to use during the play, and my held counts by commodity id.
        std::vector<int> freeItems;
        std::vector<std::pair<int, int>> heldItems;
        /// The two continues of a normal stage (201 and 202, rubies) in the commodity table.
        bool continues = false;
        /// Seeds every draw of the play.
        uint32_t seed = 1;
        /// The character ids dealt for the stage.
        std::vector<int> lotted = {1, 2, 3, 4, 5};
    };
    /// A window command of a skill animation at a frame (no board step), with its step frames and the text
    /// of a skill record ("animeName:...", "pos:...", "loop:..." lines; empty for none).
    struct SkillCommand {
        int frame;
        int command;
        int step = 0;
        std::string record{};
    };

protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads the stage and my records and runs the puzzle scene.
    void start(const Setup& setup);
    [[nodiscard]] PomuMatrix* board() const;
    /// Some piece or gimmick of the board still waits for one of its completions.
    [[nodiscard]] bool completionPending() const;
    /// Frames until the board takes taps (status 1, or `status`).
    [[nodiscard]] bool ready(int status = 1) const;
    [[nodiscard]] bool until(const std::function<bool()>& predicate, const char* what) const;
    /// The piece (else the inner gimmick) at a cell.
    [[nodiscard]] PomuBase* pieceAt(int x, int y) const;
    /// A quick tap on the piece at the cell, as the player's finger gives it.
    void tap(int x, int y) const;
    void tap(PomuBase* piece) const;
    /// A touch down and up at the middle of the piece's button, through the touch dispatcher.
    static void touchPiece(const PomuBase* piece);
    /// Taps a button part of a player through the touch dispatcher, moved to a corner of its own first.
    void tapButton(AnimationPlayer* player, const std::string& part) const;
    [[nodiscard]] AnimationPlayer* footer() const;
    /// The skill animation of character 1: `frames` long, the guide stops at frame 3 and the board's apply step
    /// comes at frame 6 (4 frames between the pieces it deletes), plus the commands.
    void writeSkillAnimation(int frames, const std::vector<SkillCommand>& commands = {});
    /// Requests the server received on a path.
    [[nodiscard]] size_t requests(const std::string& path) const { return server.requestCount(path); }

    MainWnd* wnd = nullptr;
};

/// The server paths of a normal stage's play.
inline constexpr const char* USE_COMMODITY_PATH = "/commodity/useCommodity";
inline constexpr const char* BUY_COMMODITY_PATH = "/commodity/buyCommodity";
inline constexpr const char* USE_SKILL_PATH = "/stagePlay/useSkill";
inline constexpr const char* STAGE_RESULT_PATH = "/stagePlay/stagePlayResult";
inline constexpr const char* TUTORIAL_LOG_PATH = "/tutorial/setTutorialLog";

} // namespace pomutest
