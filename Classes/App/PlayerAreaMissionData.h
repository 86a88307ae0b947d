#pragma once

/// My progress in one area mission.
struct PlayerAreaMissionData
{
    int areaMissionId = 0;
    int currentCount = 0;
    /// Not 0 once the reward has been received.
    int isReceivedReward = 0;
    int isJustAchieved = 0;
};
