/*
 * Shows past dojo certificates on a panel and as a list. init copies and sorts the records, lets
 * the base set up the panel, fills the two certificates and the ranking button, then calls
 * showList. The data source made in makeListLayer reads its rows through getRecords, so they
 * follow that copy and not DojoInfo's list.
 */
#include "Dialog/Dojo/DojoRecordlistDialog.h"

#include "Core/CommonUtil.h"
#include "Data/DojoInfo.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Dojo/DojoRecordDialog.h"
#include "Dialog/Dojo/DojoRecordlistDataSource.h"
#include "Dialog/Dojo/PastDojoRankingDialog.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

namespace {

constexpr const char* LIST_PART = "dlg_dojo_recordlist";
constexpr const char* PAST_RANKING_PART = "button_footer_dojorank_past";
constexpr float ROUND_SIZE = 22.0f;

} // namespace

DojoRecordlistDialog* DojoRecordlistDialog::create()
{
    auto* dialog = new DojoRecordlistDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DojoRecordlistDialog::init()
{
    const DojoInfo* dojo = DojoInfo::getInstance();
    // The list's own copy, in the same order at every opening.
    _records.clear();
    for (const auto& record : dojo->getDojoRecordList())
        _records.push_back(*record);
    // Stable, so equal ranks keep their order: levels 3, 5, 3 become 5, then the first 3, then the
    // second 3.
    std::stable_sort(_records.begin(), _records.end(), [](const DojoRecordData& a, const DojoRecordData& b) {
        return a.getDojoLevel() > b.getDojoLevel();
    });
    if (!UiListBaseDialog::init())
        return false;

    setCertificate("certificate_last", "button_dummy_certificate_1", dojo->getPreDojoRecordData());
    setCertificate("certificate_best", "button_dummy_certificate_2", dojo->getBestDojoRecordData());

    const std::string eventId = DojoInfo::getActiveDojoEventId();
    AnimationPlayer* past = getPanel(PAST_RANKING_PART);
    // The ranking button needs a play status for the active event. Its label names the round
    // before, so round 5 shows 4. Without a status the part is hidden and gets no handler.
    if (dojo->getDojoPlayStatus(eventId) != DojoInfo::PLAY_STATUS_NONE) {
        DojoRankParts::putLabel(past, "systemfont_round",
                                DojoRankParts::seasonText(std::to_string(CommonUtil::getDojoRound(eventId) - 1)),
                                ROUND_SIZE);
        makeButton(_mainPlayer, PAST_RANKING_PART, [this](AnimationPartSprite*) {
            if (isTapable())
                openDialogToFront(PastDojoRankingDialog::create(), nullptr);
        });
    } else if (_mainPlayer) {
        _mainPlayer->setPartVisible(PAST_RANKING_PART, false);
    }

    showList();
    return true;
}

// A null record still fills the card, from a default record with rank 1, but returns before a
// button is made, so an empty card opens nothing.
void DojoRecordlistDialog::setCertificate(const std::string& part, const std::string& button,
                                          const DojoRecordData* record)
{
    AnimationPlayer* card = getPanel(part);
    const DojoRecordData none;
    const DojoRecordData& shown = record ? *record : none;
    DojoRecordDialog::setDojoRecord(card, record ? shown.getDojoLevel() : 1, shown.getEventId(), shown.getPictureId(),
                                    shown.getPictureIdFlg(), shown.getTitleId(), shown.getUserName());
    if (!record)
        return;
    // Captured by value, so a later tap does not depend on the record pointer still being valid.
    const DojoRecordData copy = *record;
    makeButton(_mainPlayer, button, [this, copy](AnimationPartSprite*) {
        if (isTapable())
            openDialogToFront(DojoRecordDialog::createWithData(&copy), nullptr);
    });
}

engine::ui::TableView* DojoRecordlistDialog::makeListLayer()
{
    return makeListIn(LIST_PART, new DojoRecordlistDataSource(this));
}
