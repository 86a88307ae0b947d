#pragma once
// The tutorial talk: the guide character says the text rows of one tutorial.
// It closes with 115 when skipped; its end callback runs once, when it starts
// to close. The balloons themselves are the tutorial feature's own.

#include "UI/BaseDialog.h"

#include <functional>
#include <string>
#include <vector>

class TutorialPomugamiDialog : public BaseDialog
{
  public:
    /// Code of the skip button.
    static constexpr int RESULT_SKIP = 115;
    /// Code of a confirmed skip of every tutorial.
    static constexpr int RESULT_SKIP_ALL = 116;

    /// The talk of a tutorial id; null when init fails.
    static TutorialPomugamiDialog* createWithTutorialId(int tutorialId,
                                                        const std::function<void()>& endCallback);
    bool initWithTutorialId(int tutorialId, const std::function<void()>& endCallback);

    void close(EResultCode code) override;
    /// The talk resumes no tutorial step when it has opened.
    void opened() override { setTapable(true); }
    [[nodiscard]] int getTutorialId() const { return _tutorialId; }

  protected:
    TutorialPomugamiDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_info.ssbp"; }
    std::string getDataKey() override { return "ui_info"; }
    std::string getSsaeName() override { return "anm_pomugami_talk"; }
    std::string getMotionName() override { return "pomugami_talk"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    int _tutorialId = 0;
    std::function<void()> _endCallback;
};
