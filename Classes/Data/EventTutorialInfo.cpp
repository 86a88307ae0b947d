/*
 * Keeps event tutorial master rows by event id and turns those of one event into normal tutorial
 * rows that the lookups by tutorial id read. The master tables must be filled before
 * applyValidEventId runs, because it copies from them; rows added later stay out of the working
 * tables until it runs again. Tutorials form chains through nextId, which the start, next and
 * preset lookups walk over the working tables alone. The completion logs are separate state per
 * event id, fed by server replies and by completions reported here, and neither clearing the
 * master rows nor rebuilding touches them.
 */
#include "Data/EventTutorialInfo.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/EventInfo.h"
#include "Data/ReplyArray.h"
#include "Http/HttpInfo.h"
#include "Master/EventAreaOpenMast.h"
#include "Master/EventTutorialMast.h"
#include "Master/EventTutorialStageSetMast.h"
#include "Master/EventTutorialTextMast.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialStageSetMast.h"
#include "Master/TutorialTextMast.h"

#include <algorithm>

namespace {

constexpr int RECORD_TYPE_COMPLETED = 2;

// The overloads without an event id and reqSetTutorialLog take their event from here, so their
// answer follows the play state's last event and not the event the working tables were built for.
const std::string& playEventId()
{
    return GameManager::getInstance()->getGameData()->getLastEventId();
}

} // namespace

EventTutorialInfo* EventTutorialInfo::getInstance()
{
    return GameManager::getInstance()->getEventTutorialInfo();
}

// The header only forward-declares the row classes, so the constructor and destructor are defined
// here, where the included row headers make the types complete for deletion.
EventTutorialInfo::EventTutorialInfo() = default;
EventTutorialInfo::~EventTutorialInfo() = default;

void EventTutorialInfo::clearAllMaster()
{
    _eventTutorialRows.clear();
    _eventTutorialTextRows.clear();
    _eventTutorialStageSetRows.clear();
    _tutorials.clear();
    _texts.clear();
    _stageSets.clear();
}

void EventTutorialInfo::AddEventTutorialMastFromJson(const rapidjson::Value& masterData)
{
    // The table is handed the raw row and owns it from then on, keyed by its event id.
    EventTutorialMast::make(masterData,
                            [this](EventTutorialMast* row) { _eventTutorialRows.add(row->eventId, row); });
}

void EventTutorialInfo::AddEventTutorialTextMastFromJson(const rapidjson::Value& masterData)
{
    EventTutorialTextMast::make(
        masterData, [this](EventTutorialTextMast* row) { _eventTutorialTextRows.add(row->eventId, row); });
}

void EventTutorialInfo::AddEventTutorialStageSetMastFromJson(const rapidjson::Value& masterData)
{
    EventTutorialStageSetMast::make(masterData, [this](EventTutorialStageSetMast* row) {
        _eventTutorialStageSetRows.add(row->eventId, row);
    });
}

const EventTutorialInfo::EventTutorialList*
EventTutorialInfo::GetEventTutorialMast(const std::string& eventId) const
{
    return _eventTutorialRows.find(eventId);
}

const EventTutorialInfo::EventTutorialTextList*
EventTutorialInfo::GetEventTutorialTextMast(const std::string& eventId) const
{
    return _eventTutorialTextRows.find(eventId);
}

const EventTutorialInfo::EventTutorialStageSetList*
EventTutorialInfo::GetEventTutorialStageSetMast(const std::string& eventId) const
{
    return _eventTutorialStageSetRows.find(eventId);
}

void EventTutorialInfo::applyValidEventId(const std::string& eventId)
{
    // Emptied before any check, so an event without areas, or with none running, leaves no
    // tutorials of the previous event behind. Row pointers taken from the working lookups earlier
    // are invalid from here on.
    _tutorials.clear();
    _texts.clear();
    _stageSets.clear();
    const GameManager* manager = GameManager::getInstance();
    const EventInfo* events = manager->getEventInfo();
    const EventInfo::EventAreaOpenList* areas = events->GetEventAreaOpenMast(eventId);
    if (!areas)
        return;
    // Read once, so that every area is judged against the same instant.
    const int64_t now = manager->getRealCurrentTimeInMillisec();
    const EventTutorialList* tutorials = GetEventTutorialMast(eventId);
    const EventTutorialTextList* texts = GetEventTutorialTextMast(eventId);
    const EventTutorialStageSetList* stageSets = GetEventTutorialStageSetMast(eventId);
    for (const auto& area : *areas) {
        // The running period belongs to the event record of the area's own sub id, so areas of one
        // event can run at different times.
        const EventData* record = events->getEventData(area->eventId, EventInfo::SubId(area->eventSubId));
        // Both ends are exclusive: with start 1000 and end 2000, an area runs from 1001 to 1999.
        // An area without a record is passed over.
        if (!record || !(record->getStartDate() < now && now < record->getEndDate()))
            continue;
        // Every running area copies the event's rows again: the tutorial table keeps the first copy of an id,
        // the text and stage-set lists take every copy.
        if (tutorials) {
            for (const auto& row : *tutorials) {
                // The working tables own copies, so rebuilding them leaves the master rows intact
                // for the next call.
                auto* copy = new TutorialMast();
                copy->set(row->eventTutorialId, row->type, row->trigger, row->stage, row->nextId);
                _tutorials.add(copy->tutorialId, copy);
            }
        }
        if (texts) {
            for (const auto& row : *texts) {
                auto* copy = new TutorialTextMast();
                copy->set(row->eventTutorialId, row->seq, row->text, row->animeType, row->pomugamiType,
                          row->type, row->focusScaleX, row->focusScaleY, row->pomugamiPositionX,
                          row->pomugamiPositionY);
                _texts.add(copy->tutorialId, copy);
            }
        }
        if (stageSets) {
            for (const auto& row : *stageSets) {
                auto* copy = new TutorialStageSetMast();
                copy->set(row->eventTutorialId, row->gimmickId, row->pomuIndex, row->bossId, row->value,
                          row->leftIndex, row->rightIndex, row->type);
                _stageSets.add(copy->tutorialId, copy);
            }
        }
    }
}

const TutorialMast* EventTutorialInfo::GetTutorialMast(int tutorialId) const
{
    return _tutorials.find(tutorialId);
}

const EventTutorialInfo::TextList* EventTutorialInfo::GetTutorialTextMast(int tutorialId) const
{
    return _texts.find(tutorialId);
}

const EventTutorialInfo::StageSetList* EventTutorialInfo::GetTutorialStageSetMast(int tutorialId) const
{
    return _stageSets.find(tutorialId);
}

const TutorialMast* EventTutorialInfo::getTutorialMast(int trigger, int stage) const
{
    if (GameManager::getInstance()->getGameData()->isFestMap())
        return nullptr;
    // Tutorials later in a chain have trigger 0, so a search with a real trigger finds chain
    // heads.
    for (const auto& entry : _tutorials) {
        if (entry.second->trigger == trigger && entry.second->stage == stage)
            return entry.second.get();
    }
    return nullptr;
}

// A row with a trigger other than 0 is a head. With 10 (trigger 3, nextId 11), 11 (trigger 0,
// nextId 12) and 12 (trigger 0), asking for 12 steps to 11, then to 10, and returns 10.
const TutorialMast* EventTutorialInfo::getStartTutorial(int tutorialId) const
{
    const TutorialMast* row = GetTutorialMast(tutorialId);
    // Walk back through predecessors; the step bound stops a malformed cyclic chain.
    for (size_t steps = 0; row && row->trigger == 0 && steps <= _tutorials.size(); ++steps) {
        const TutorialMast* previous = nullptr;
        // Rows hold no link backwards, so the predecessor is searched for by its nextId; if
        // several rows name the same successor, the lowest id wins.
        for (const auto& entry : _tutorials) {
            if (entry.second->nextId == row->tutorialId) {
                previous = entry.second.get();
                break;
            }
        }
        row = previous;
    }
    // A walk that ran out of predecessors ends with null, and one stopped by the step bound still
    // holds a trigger 0 row; both give null.
    return row && row->trigger != 0 ? row : nullptr;
}

const TutorialMast* EventTutorialInfo::getNextTutorial(int tutorialId) const
{
    const TutorialMast* row = GetTutorialMast(tutorialId);
    // A nextId without a working row ends the chain.
    return row ? GetTutorialMast(row->nextId) : nullptr;
}

const TutorialMast* EventTutorialInfo::getStagePresetTutorial(int tutorialId) const
{
    const TutorialMast* row = GetTutorialMast(tutorialId);
    // The given tutorial itself is tested first. The bound ends the walk when nextId values form a
    // loop without a preset row.
    for (size_t steps = 0; row && steps <= _tutorials.size(); ++steps) {
        if (row->type == 1)
            return row;
        row = GetTutorialMast(row->nextId);
    }
    return nullptr;
}

const TutorialTextMast* EventTutorialInfo::getTutorialTextMast(int tutorialId, int seq) const
{
    const TextList* texts = GetTutorialTextMast(tutorialId);
    if (!texts)
        return nullptr;
    // With two running areas a page is in the list twice, and the first copy is returned.
    for (const auto& text : *texts) {
        if (text->seq == seq)
            return text.get();
    }
    return nullptr;
}

bool EventTutorialInfo::isCompletedTutorial(int tutorialId, const std::string& eventId) const
{
    return containTutorialLog(tutorialId, eventId);
}

bool EventTutorialInfo::isCompletedTutorial(int tutorialId) const
{
    return containTutorialLog(tutorialId, playEventId());
}

bool EventTutorialInfo::containTutorialLog(int tutorialId, const std::string& eventId) const
{
    const std::vector<int>* log = getPlayerTutorialLog(eventId);
    // An event without a log counts as nothing completed.
    return log && std::find(log->begin(), log->end(), tutorialId) != log->end();
}

bool EventTutorialInfo::containTutorialLog(int tutorialId) const
{
    return containTutorialLog(tutorialId, playEventId());
}

void EventTutorialInfo::addPlayerTutorialLog(const std::string& eventId, int tutorialId)
{
    _logs[eventId].push_back(tutorialId);
}

bool EventTutorialInfo::addPlayerTutorialLogFromJson(const rapidjson::Value& reply)
{
    using Kind = ReplyArray::EKind;
    const rapidjson::Value* list = ReplyArray::rows(
        reply, "eventTutorialLogList", {{"eventId", Kind::TEXT}, {"eventTutorialIdList", Kind::INT_ARRAY}});
    // The reader gives null for an absent list as well as a malformed one. Absence is normal and
    // counts as success, so the key is looked up again to tell them apart.
    if (!list)
        return JsonUtil::FindMember(reply, "eventTutorialLogList") == nullptr;
    for (const rapidjson::Value& row : list->GetArray()) {
        const std::string eventId = JsonUtil::ExtractString(row, "eventId", "");
        for (const int tutorialId : JsonUtil::ExtractIntList(row, "eventTutorialIdList"))
            addPlayerTutorialLog(eventId, tutorialId);
    }
    return true;
}

const std::vector<int>* EventTutorialInfo::getPlayerTutorialLog(const std::string& eventId) const
{
    // Uses find, so that asking about an event creates no empty log for it.
    const auto it = _logs.find(eventId);
    return it == _logs.end() ? nullptr : &it->second;
}

void EventTutorialInfo::reqSetTutorialLog(int tutorialId)
{
    // Copied before the request goes out, so the log entry belongs to the event that was current
    // at that moment, whatever the request does to the play state.
    const std::string eventId = playEventId();
    GameManager::getInstance()->getHttpInfo()->reqSetEventTutorialLog(nullptr, tutorialId,
                                                                      RECORD_TYPE_COMPLETED);
    addPlayerTutorialLog(eventId, tutorialId);
}
