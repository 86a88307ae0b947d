#include "Dialog/Collection/PmlistDetailDialogBase.h"

#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr EResultCode E_RESULT_PREVIOUS_POMU = static_cast<EResultCode>(103);
constexpr EResultCode E_RESULT_NEXT_POMU = static_cast<EResultCode>(104);

} // namespace

bool PmlistDetailDialogBase::initWithPomuId(int pomuId)
{
    if (!PmlistBaseDialogWithPomuName::initWithPomuId(pomuId))
        return false;
    if (AnimationPlayer* layout = getLayoutPlayer())
        layout->setPartVisible("badge_event_boost_txt",
                               PomuInfo::getInstance()->getEventBoostMode() &&
                                   EventInfo::getInstance()->getEventAreaBoostPomuMast(pomuId) != nullptr);
    if (_mainPlayer) {
        makeButton(_mainPlayer, "button_common_return", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            _pageMode = PAGE_MODE_RETURN;
            close(E_RESULT_PREVIOUS_POMU);
        });
        makeButton(_mainPlayer, "button_common_forward", [this](AnimationPartSprite*) {
            if (!isTapable())
                return;
            _pageMode = PAGE_MODE_FORWARD;
            close(E_RESULT_NEXT_POMU);
        });
    }
    return true;
}

void PmlistDetailDialogBase::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1_1", E_RESULT_OK});
}

void PmlistDetailDialogBase::hidePageButtons()
{
    if (!_mainPlayer)
        return;
    _mainPlayer->setPartVisible("button_common_return", false);
    _mainPlayer->setPartVisible("button_common_forward", false);
}

std::string PmlistDetailDialogBase::getOpenStartLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_in"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_in"
                                            : "open";
}

std::string PmlistDetailDialogBase::getOpenEndLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_in_end"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_in_end"
                                            : "opened";
}

std::string PmlistDetailDialogBase::getCloseStartLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_out"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_out"
                                            : "close";
}

std::string PmlistDetailDialogBase::getCloseEndLabelName()
{
    return _pageMode == PAGE_MODE_RETURN    ? "return_out_end"
           : _pageMode == PAGE_MODE_FORWARD ? "forward_out_end"
                                            : "closed";
}

void PmlistDetailDialogBase::opened()
{
    BaseDialog::opened();
    _pageMode = PAGE_MODE_NONE;
}
