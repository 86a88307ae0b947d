#pragma once
// The score ranking rows of a dinner stage: those of the stage ranking in the dinner animation file.

#include "Dialog/Stage/StageRankingDataSource.h"

class StageDinnerRankingDataSource : public StageRankingDataSource
{
  public:
    std::string getDataKey() override { return "ui_menu_stage_05_dinner"; }
};
