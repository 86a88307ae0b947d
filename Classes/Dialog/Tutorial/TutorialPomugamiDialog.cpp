#include "Dialog/Tutorial/TutorialPomugamiDialog.h"

TutorialPomugamiDialog* TutorialPomugamiDialog::createWithTutorialId(int tutorialId,
                                                                     const std::function<void()>& endCallback)
{
    auto* dialog = new TutorialPomugamiDialog();
    if (!dialog->initWithTutorialId(tutorialId, endCallback)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool TutorialPomugamiDialog::initWithTutorialId(int tutorialId, const std::function<void()>& endCallback)
{
    _tutorialId = tutorialId;
    _endCallback = endCallback;
    return BaseDialog::init();
}

void TutorialPomugamiDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_skip_1", static_cast<EResultCode>(RESULT_SKIP)});
}

void TutorialPomugamiDialog::close(EResultCode code)
{
    if (isClosing())
        return;
    std::function<void()> callback = std::move(_endCallback);
    _endCallback = nullptr;
    if (callback)
        callback();
    BaseDialog::close(code);
}
