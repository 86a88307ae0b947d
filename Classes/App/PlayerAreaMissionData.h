#pragma once

/// My progress on one area mission.
struct PlayerAreaMissionData
{
    int areaMissionId = 0;
    int currentCount = 0;
    int isReceivedReward = 0;
    int isJustAchieved = 0;
};
