/*
 * Builds the dialog around a link and passes that link to the platform when the review button is
 * tapped. The check only changes a member while the dialog is open; closed() writes it out
 * whichever button ended it.
 */
#include "Dialog/Stage/ReviewGuideDialog.h"

#include "Core/Platform/CommonPlatform.h"
#include "Core/UserDefaultKey.h"
#include "UI/Player/AnimationPlayer.h"
#include "engine/UserDefault.h"

ReviewGuideDialog* ReviewGuideDialog::createWithUrl(const std::string& url)
{
    auto* dialog = new ReviewGuideDialog();
    if (!dialog->initWithUrl(url)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ReviewGuideDialog::initWithUrl(const std::string& url)
{
    if (!BaseDialog::init())
        return false;
    _url = url;
    _notDisp = false;
    setName(NODE_NAME);
    AnimationPlayer* layout = _mainPlayer ? _mainPlayer->playerOfPart("dlg_review_dlg_review_1") : nullptr;
    // Without the layout part the dialog still opens, but no check and no review button are wired.
    if (!layout)
        return true;
    layout->makeCheckButton("button_common_check_1", "button_common_check_empty_1", false,
                            [this](bool checked) { _notDisp = checked; });
    makeButton(layout, "button_all_review_1", [this](AnimationPartSprite*) {
        if (!isTapable())
            return;
        // Copied before close(), so opening the link no longer depends on this dialog's member.
        const std::string link = _url;
        close(E_RESULT_OK);
        CommonPlatform::openUrl(link);
    });
    return true;
}

void ReviewGuideDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close", E_RESULT_CANCEL});
}

void ReviewGuideDialog::closed()
{
    NoTutorialBaseDialog::closed();
    engine::UserDefault::getInstance()->setBoolForKey(UserDefaultKey::REVIEW_GUIDE_DISPLAY, _notDisp);
}
