#include "Dialog/Fest/FestRankUpDialog.h"

FestRankUpDialog* FestRankUpDialog::createWithRank(int previousRank, int newRank)
{
    auto* dialog = new FestRankUpDialog();
    if (!dialog->initWithRank(previousRank, newRank)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FestRankUpDialog::initWithRank(int previousRank, int newRank)
{
    _previousRank = previousRank;
    _newRank = newRank;
    return BaseDialog::init();
}
