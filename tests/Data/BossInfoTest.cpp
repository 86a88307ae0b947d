// Stage-tool rows put in place of the boss master rows.

#include "DataTestBase.h"

#include "Data/BossInfo.h"
#include "Master/BossAddGimmickMast.h"
#include "Master/BossMast.h"

namespace {

using datatest::DataTestBase;

// Puts edited boss rows and gimmick rows over those of the loaded master, reads them back by boss
// id, then loads the master again to see them dropped.
class BossInfoTest : public DataTestBase {};

TEST_F(BossInfoTest, StageToolRowsReplaceOrAdd)
{
    loadMaster();
    BossInfo* bosses = BossInfo::getInstance();

    auto edited = std::make_unique<BossMast>();
    edited->bossId = 7;
    edited->hitPoint = 9000;
    // Taken before the move empties the unique_ptr. Comparing addresses shows that the holder
    // hands out the very object it was given, not a copy.
    const BossMast* editedRow = edited.get();
    bosses->addStageToolEditedBossMast(std::move(edited));
    EXPECT_EQ(bosses->GetBossMast(7), editedRow);

    auto added = std::make_unique<BossMast>();
    added->bossId = 70;
    bosses->addStageToolEditedBossMast(std::move(added));
    EXPECT_NE(bosses->GetBossMast(70), nullptr);
    // A null row must be tolerated; the steps below carry on after it.
    bosses->addStageToolEditedBossMast(nullptr);

    BossInfo::AddGimmickList rows;
    rows.push_back(std::make_unique<BossAddGimmickMast>());
    rows.back()->gimmickId = 5101;
    bosses->addStageToolEditedBossAddGimmickMast(7, std::move(rows));
    ASSERT_EQ(bosses->GetBossAddGimmickMast(7)->size(), 1u);
    EXPECT_EQ(bosses->GetBossAddGimmickMast(7)->front()->gimmickId, 5101);

    // Edited rows go with the next download.
    loadMaster();
    // Asks by id again, since editedRow may point to a freed row after the reload.
    EXPECT_EQ(bosses->GetBossMast(7)->hitPoint, 500);
    EXPECT_EQ(bosses->GetBossMast(70), nullptr);
}

} // namespace
