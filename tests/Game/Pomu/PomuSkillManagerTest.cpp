// Which skill types wait for a tapped target piece.

#include "Game/Pomu/PomuSkillManager.h"

#include <gtest/gtest.h>

namespace {

TEST(PomuSkillManagerTest, TargetedTypesNeedOnePiece)
{
    const PomuSkillManager* skills = PomuSkillManager::getInstance();
    EXPECT_EQ(PomuSkillManager::getInstance(), skills);
    for (const int type : {2, 3, 101, 102, 111, 112, 114, 202, 211, 301, 302, 304, 401, 402, 451}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(skills->getNumSkillTarget(type), 1);
    }
    // Untargeted types, unknown types and no type at all.
    for (const int type : {0, 1, 4, 5, 6, 11, 113, 201, 203, 204, 303, 501, 511, 521, -1, 999}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(skills->getNumSkillTarget(type), 0);
    }
}

} // namespace
