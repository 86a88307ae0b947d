#pragma once
// Names and helpers for the few facts this device keeps about what it has
// already shown the player, in the engine's settings store. Date strings are
// Unix seconds written as decimal text; midnights are UTC+9.

#include <cstdint>
#include <string>

class UserDefaultKey {
public:
    static constexpr const char* UPDATE_ASK_KEY = "UpdateAskDialog";
    static constexpr const char* FIRST_TIME_KEY = "DailyMissionDialog";
    static constexpr const char* TITLE_MOVIE_ENABLE_SKIP = "TitleMovieEnableSkip";
    static constexpr const char* REVIEW_GUIDE_DISPLAY = "ReviewGuideDisplay";
    static constexpr const char* KOTOBUKI_EVENT_DISPLAY = "KotobukiEventDisplay";
    static constexpr const char* NEWLY_POMU_DISPLAY_FMT = "NewlyPomuDisplay_%d";
    static constexpr const char* NEWLY_BG_DISPLAY_FMT = "NewBg_%d";
    static constexpr const char* NEWLY_GACHA_POMU_DISPLAY_FMT = "NewlyGachaPomuDisplay_%d";
    static constexpr const char* NEWLY_BOX_GACHA_DISPLAY_FMT = "NewlyBoxGachaDisplay_%d";
    static constexpr const char* TUTORIAL_SKIP_ALL = "TutorialSkipAll";
    static constexpr const char* UNLOCK_MAP_VIDEO = "UnlockMapVideo";
    static constexpr const char* DINNER_UNLOCK_MAP_VIDEO = "DinnerUnlockMapVideo";
    static constexpr const char* GACHA_START_BEGIN_DATE = "GachaStartBeginDate";
    static constexpr const char* BEGINNER_RUBY_SALE_INFO_DATE = "BeginnerRubySaleInfoDate";
    static constexpr const char* WEB_STORE_DATE = "WebStoreDate";
    static constexpr const char* BADGE_NEW_RAINBOW_FLAG = "BadgeNewRainbowFlag";

    /// Date string (Unix seconds) of the next UTC+9 midnight.
    [[nodiscard]] static std::string getTomorrowStringInSec();
    /// Date string of today's UTC+9 midnight plus days * 86400 seconds.
    [[nodiscard]] static std::string getDaysLeftStringInSec(int days);
    /// Removes the twelve once-a-day and one-shot keys; the per-id "new" marks stay.
    static void deleteSmartValue();

    /// Marks a character's "new" mark as shown.
    static void displayNewlyPomu(int pomuId);
    [[nodiscard]] static bool isAlreadyDisplayedPomu(int pomuId);
    /// Marks a background's "new" mark as shown; ids <= 0 are never stored.
    static void displayNewlyBg(int bgId);
    /// True when shown, and always for ids <= 0.
    [[nodiscard]] static bool isAlreadyDisplayedBg(int bgId);
    [[nodiscard]] static bool isAlreadyDisplayedGachaPomu(int pomuId);
    /// Stores the box gacha's master end date (ms; 0 without a row) as shown.
    static void displayNewlyDisplayBoxGacha(int gachaId);
    /// True while the stored end date (Unix ms) is later than now.
    [[nodiscard]] static bool isNewlyDisplayBoxGacha(int gachaId);
    static void setStartGachaBeginDate(int64_t date);
    [[nodiscard]] static int64_t getStartGachaBeginDate();
    /// Stores seq + stageId, the rainbow-flag event the player last looked at.
    static void setBadgeNewRainbowFlag(int64_t seq, int stageId);
    /// True while the stored sum differs from seq + stageId.
    [[nodiscard]] static bool isBadgeNewRainbowFlag(int64_t seq, int stageId);
    static void setTutorialSkipAll();
    [[nodiscard]] static bool isTutorialSkipAll();

    /// Reads a number string (missing or not a number: 0).
    [[nodiscard]] static int64_t getNumberForKey(const std::string& key);
    /// Writes a number string.
    static void setNumberForKey(const std::string& key, int64_t value);
};
