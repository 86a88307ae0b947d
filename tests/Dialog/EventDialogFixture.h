#pragma once
// A frame for the event dialogs: the gift frame (local game server, the dialog node, lenient animations, the
// gift list's notices and texts) plus the mission list's file, whose panel holds a 580 x 960 list and whose rows have their
// buttons at places of their own, and helpers for the event records and master rows the dialogs read.

#include "Dialog/GiftDialogFixture.h"

#include "UI/UiListBaseDialog.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"

#include <functional>
#include <string>
#include <vector>

namespace dialogtest {

constexpr int64_t HOUR_MS = 3'600'000;
constexpr int64_t DAY_MS = 24 * HOUR_MS;

/// One record of an "eventList" (sub id 1 unless given); `received` lists (reward box id, index) pairs.
struct EventRecord
{
    std::string eventId;
    int type = 0;
    int eventSubId = 1;
    int64_t startDate = 0;
    int64_t endDate = 0;
    int point = 0;
    int maxPoint = 0;
    int reOpenFlag = 0;
    std::vector<std::pair<int, int>> received;
    /// Further members, each with its leading comma.
    std::string extra;
};

class EventDialogTest : public GiftDialogTest
{
  protected:
    void SetUp() override;

    /// Replaces the event records with these, as a reply's "eventList" does.
    static void loadEvents(const std::vector<EventRecord>& records);
    /// The JSON text of the records' "eventList" array.
    [[nodiscard]] static std::string eventListJson(const std::vector<EventRecord>& records);
    /// A "MastEventReward" row.
    [[nodiscard]] static std::string rewardRow(const std::string& eventId, int subId, int boxId, int index,
                                               int needPoint, int commodityId, int amount,
                                               const std::string& text = "", int paramId = 0);
    /// The table of the rows as a "masterData" member: `"Mast<table>":[rows]`.
    [[nodiscard]] static std::string table(const std::string& name, const std::vector<std::string>& rows);

    /// The row player of a list's shown row, a frame stepped first.
    [[nodiscard]] static AnimationPlayer* row(UiListBaseDialog* list, ssize_t idx);
    /// Taps a button of a shown row of a list.
    static void tapRow(UiListBaseDialog* list, ssize_t idx, const std::string& button);
    /// The dialog of the class open under a node (not closing), waited for; null past the limit.
    template <typename T> T* waitFor(engine::Node* under, const char* what)
    {
        T* found = nullptr;
        const bool seen = pomutest::stepUntil(
            [&] {
                found = pomutest::openDialogIn<T>(under);
                return found != nullptr;
            },
            what);
        return seen ? found : nullptr;
    }
    /// The "targetList" of the last request to the path as (eventSubId, rewardBoxId, index) triples.
    [[nodiscard]] std::vector<std::vector<int>> targetsSent(const std::string& path) const;
    /// An integer array member of the last request to the path.
    [[nodiscard]] std::vector<int> intsSent(const std::string& path, const std::string& member) const;
};

} // namespace dialogtest
