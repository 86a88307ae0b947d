/*
 * Maps terms to tab buttons and back, and draws the parts shared by the tabbed dialogs. The term
 * given at init only picks the opening tab, while changeTab records each later choice before the
 * base class switches pages.
 */
#include "Dialog/Fest/FestRankingBaseDialog.h"

#include "Core/CommonUtil.h"
#include "Data/EventInfo.h"
#include "Data/FestData.h"
#include "Data/FriendInfo.h"
#include "Master/EventFesDetailMast.h"

namespace {

const char* const TAB_BUTTONS[FestRankingBaseDialog::TERM_COUNT] = {
    "button_fes_tab_fes_tab_a", "button_fes_tab_fes_tab_b", "button_fes_tab_fes_tab_c"};

} // namespace

bool FestRankingBaseDialog::initWithTabType(int term)
{
    // Term 2 stays 2, while 0 or 4 becomes 3. It is set before init so that the tabs built there
    // can open on it.
    _initialTab = term >= 1 && term <= TERM_COUNT ? term : TERM_COUNT;
    return init();
}

std::string FestRankingBaseDialog::getTabButtonName(int term)
{
    return term >= 1 && term <= TERM_COUNT ? TAB_BUTTONS[term - 1] : "";
}

int FestRankingBaseDialog::getTermOfTabButton(const std::string& tabButtonPart)
{
    for (int term = 1; term <= TERM_COUNT; ++term)
        if (tabButtonPart == TAB_BUTTONS[term - 1])
            return term;
    return 0;
}

void FestRankingBaseDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

void FestRankingBaseDialog::changeTab(const std::string& tabButtonPart)
{
    // A part that is no tab button gives 0 and leaves the chosen tab unchanged, but the base class
    // still receives it.
    if (const int term = getTermOfTabButton(tabButtonPart))
        _chosenTab = term;
    BaseTabDialog::changeTab(tabButtonPart);
}

void FestRankingBaseDialog::drawMyPicture(AnimationPlayer* page)
{
    if (const FriendData* mine = FriendInfo::getInstance()->getMyFriendData())
        CommonUtil::setPicture(page, mine, "set_usericon_usericon_1", nullptr, -1);
}

void FestRankingBaseDialog::drawRewardNow(AnimationPlayer* page)
{
    EventInfo* events = EventInfo::getInstance();
    const EventFesDetailMast* term = events->getCurrentFestDetailMast(_eventId);
    // The result is null whenever the term is, so the test on it below also covers the later use
    // of the term.
    const FestData* result = term ? events->getFestData(term->fesTermId) : nullptr;
    if (!page || !result || !page->spriteOfPart("set_fes_reward_now"))
        return;
    CommonUtil::setFestRankReward(page->playerOfPart("set_fes_reward_now"), _eventId, term->fesTermId,
                                  EventInfo::getFestRankToSet(result->getMyRank()));
}
