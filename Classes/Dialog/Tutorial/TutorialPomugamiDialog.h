#pragma once
// The tutorial talk: the guide character says the text rows of one tutorial, one balloon after another.
// A balloon's text shows letter by letter; a tap shows it whole, the next tap moves on, and after the last
// balloon the talk closes with 0. A row of kind 1 closes its balloon and waits for the player's action on the
// screen below first. The skip button closes with 115; skip-all, once confirmed, with 116. The window below
// learns which row shows through "event_PlayTutorial". Its end callback runs once, when it starts to close.

#include "Data/GroupedMastMap.h"
#include "Dialog/Tutorial/TutorialBaseDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
}
class TutorialTextMast;

class TutorialPomugamiDialog : public TutorialBaseDialog
{
  public:
    using TextList = GroupedMastMap<int, TutorialTextMast>::List;

    /// Code of the skip button.
    static constexpr int RESULT_SKIP = 115;
    /// Code of a confirmed skip of every tutorial.
    static constexpr int RESULT_SKIP_ALL = 116;
    /// Frames before the first balloon opens.
    static constexpr int FIRST_BALLOON_DELAY_FRAMES = 13;
    /// Seconds between two letters, and before a balloon without text moves on.
    static constexpr float LETTER_SECONDS = 0.1f;
    static constexpr float EMPTY_BALLOON_SECONDS = 0.25f;
    /// Lines a balloon shows at most.
    static constexpr int MAX_LINES = 3;

    /// The talk of a tutorial id; null when init fails.
    static TutorialPomugamiDialog* createWithTutorialId(int tutorialId,
                                                        const std::function<void()>& endCallback);
    bool initWithTutorialId(int tutorialId, const std::function<void()>& endCallback);
    using TutorialBaseDialog::initWithTutorialId;

    /// Calls the end callback once, closes the balloon and closes the talk; ignored while closing.
    void close(EResultCode code) override;
    /// Does nothing: the talk takes taps once its first balloon's text is laid out.
    void opened() override {}
    /// Shows the whole text, or moves on; every touch is taken.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    /// The letter-by-letter reveal while a text shows.
    void update(float dt) override;

    [[nodiscard]] int getTutorialId() const { return _tutorialId; }
    /// The row shown (its seq).
    [[nodiscard]] int getIndex() const { return _index; }
    /// The balloon's player, and the line labels of the balloon shown.
    [[nodiscard]] AnimationPlayer* getBalloonPlayer() const { return _balloon; }
    [[nodiscard]] const std::vector<engine::Label*>& getLines() const { return _lines; }
    [[nodiscard]] int getRevealedCount() const { return _revealed; }
    /// Whether the talk waits for the screen below ("event_MatrixPopupEnd").
    [[nodiscard]] bool isWaitingForAction() const { return _waitingForAction; }
    /// The balloon animation of a kind ("" for a kind without one).
    [[nodiscard]] static std::string getBalloonAnimation(int animeType);

  protected:
    TutorialPomugamiDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_info.ssbp"; }
    std::string getDataKey() override { return "ui_info"; }
    std::string getSsaeName() override { return "anm_pomugami_talk"; }
    std::string getMotionName() override { return "pomugami_talk"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// The first row whose seq is n, or null.
    [[nodiscard]] const TutorialTextMast* getTutorialTextMast(int n) const;
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] bool isLastRow() const { return rowCount() - 1 == _index; }
    void openFirstBalloon();
    void playOpenBalloon(int animeType, const std::function<void()>& completion);
    void playCloseBalloon(const std::function<void()>& completion);
    void initLabel(const TutorialTextMast* row);
    void removeLabels();
    void openNextBalloon();
    void showCover(bool shown);
    void showMarker(bool shown);
    [[nodiscard]] int totalLength() const;
    void openSkipAll();

    int _tutorialId = 0;
    const TextList* _rows = nullptr;
    int _index = 0;
    std::function<void()> _endCallback;
    AnimationPlayer* _balloon = nullptr;
    std::vector<engine::Label*> _lines;
    int _revealed = 0;
    float _timer = 0;
    bool _waitingForAction = false;
};
