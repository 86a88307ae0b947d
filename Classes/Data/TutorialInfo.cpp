/*
 * Keeps the tutorial master rows in four keyed tables and the ids of finished tutorials in a
 * separate list. The Add methods fill the tables from master JSON and the lookups read them, so a
 * lookup made before loading or after clearAllMaster() finds nothing. Tutorials form chains
 * through nextId, which the chain methods follow forward or search backward, starting from
 * GetTutorialMast(). Completions from a local request and from the server's reply end up in the
 * same list.
 */
#include "Data/TutorialInfo.h"

#include "App/GameManager.h"
#include "Core/JsonUtil.h"
#include "Data/ReplyArray.h"
#include "Http/HttpInfo.h"
#include "Master/TutorialMast.h"
#include "Master/TutorialSendGardeningMaterialMast.h"
#include "Master/TutorialStageSetMast.h"
#include "Master/TutorialTextMast.h"

#include <algorithm>

TutorialInfo* TutorialInfo::getInstance()
{
    return GameManager::getInstance()->getTutorialInfo();
}

TutorialInfo::TutorialInfo() = default;
TutorialInfo::~TutorialInfo() = default;

void TutorialInfo::clearAllMaster()
{
    _tutorials.clear();
    _texts.clear();
    _stageSets.clear();
    _sendMaterials.clear();
}

void TutorialInfo::AddTutorialMastFromJson(const rapidjson::Value& masterData)
{
    // The table takes ownership here and deletes the row at once when its id is already present,
    // so row must not be used after add().
    TutorialMast::make(masterData, [this](TutorialMast* row) { _tutorials.add(row->tutorialId, row); });
}

void TutorialInfo::AddTutorialTextMastFromJson(const rapidjson::Value& masterData)
{
    TutorialTextMast::make(masterData, [this](TutorialTextMast* row) { _texts.add(row->tutorialId, row); });
}

void TutorialInfo::AddTutorialStageSetMastFromJson(const rapidjson::Value& masterData)
{
    TutorialStageSetMast::make(masterData,
                               [this](TutorialStageSetMast* row) { _stageSets.add(row->tutorialId, row); });
}

void TutorialInfo::AddTutorialSendGardeningMaterialMastFromJson(const rapidjson::Value& masterData)
{
    TutorialSendGardeningMaterialMast::make(masterData, [this](TutorialSendGardeningMaterialMast* row) {
        _sendMaterials.add(row->materialId, row);
    });
}

void TutorialInfo::reqSetTutorialLog(int tutorialId)
{
    // Logged locally at once: the tutorial counts as done before the server replies.
    HttpInfo::getInstance()->reqSetTutorialLog(nullptr, tutorialId, 2);
    addPlayerTutorialLog(tutorialId);
}

void TutorialInfo::addPlayerTutorialLog(int tutorialId)
{
    // There is no duplicate check at this level: logging an id twice leaves two entries. The JSON
    // reader tests each id before it calls this.
    _completedLog.push_back(tutorialId);
}

bool TutorialInfo::addPlayerTutorialLogFromJson(const rapidjson::Value& reply)
{
    const rapidjson::Value* list = JsonUtil::FindMember(reply, "tutorialLogList");
    if (!list)
        return true;
    // The whole array is checked before the first append, because GetInt() below requires integers
    // and stopping halfway would leave part of the reply in the log.
    if (!ReplyArray::isKind(*list, ReplyArray::EKind::INT_ARRAY))
        return false;
    // The log is tested afresh for each id, so a repeat within the reply is dropped too: with 5
    // logged, [5, 8, 8] appends a single 8.
    for (const rapidjson::Value& id : list->GetArray())
        if (!isCompletedTutorial(id.GetInt()))
            addPlayerTutorialLog(id.GetInt());
    return true;
}

bool TutorialInfo::isCompletedTutorial(int tutorialId) const
{
    return std::find(_completedLog.begin(), _completedLog.end(), tutorialId) != _completedLog.end();
}

const TutorialMast* TutorialInfo::GetTutorialMast(int tutorialId) const
{
    return _tutorials.find(tutorialId);
}

const TutorialInfo::StageSetList* TutorialInfo::GetTutorialStageSetMast(int tutorialId) const
{
    return _stageSets.find(tutorialId);
}

const TutorialSendGardeningMaterialMast* TutorialInfo::GetTutorialSendGardeningMaterialMast(int materialId) const
{
    return _sendMaterials.find(materialId);
}

const TutorialInfo::TextList* TutorialInfo::GetTutorialTextMast(int tutorialId) const
{
    return _texts.find(tutorialId);
}

const TutorialMast* TutorialInfo::getTutorialMast(int trigger, int stage) const
{
    // The table is keyed by id, so a search by trigger and stage has to scan it; on several
    // matches the lowest id wins.
    for (const auto& entry : _tutorials) {
        if (entry.second->trigger == trigger && entry.second->stage == stage)
            return entry.second.get();
    }
    return nullptr;
}

const TutorialMast* TutorialInfo::getStartTutorial(int tutorialId) const
{
    // Example: row 10 has trigger 2 and nextId 11, row 11 has trigger 0 and nextId 12, row 12 has
    // trigger 0. From 12 the walk goes to 11, then 10, and returns row 10; from 10 the loop body
    // does not run.
    const TutorialMast* row = GetTutorialMast(tutorialId);
    // Walk back through predecessors; the step bound stops a malformed cyclic chain.
    for (size_t steps = 0; row && row->trigger == 0 && steps <= _tutorials.size(); ++steps) {
        const TutorialMast* previous = nullptr;
        // Rows store only their successor, so each step back scans for a row whose nextId points
        // here; the lowest such id is taken.
        for (const auto& [id, candidate] : _tutorials) {
            (void)id;
            if (candidate->nextId == row->tutorialId) {
                previous = candidate.get();
                break;
            }
        }
        row = previous;
    }
    // The step bound can end the loop on a row whose trigger is still 0, so the trigger is tested
    // again before the row counts as a start.
    return row && row->trigger != 0 ? row : nullptr;
}

const TutorialMast* TutorialInfo::getNextTutorial(int tutorialId) const
{
    const TutorialMast* row = GetTutorialMast(tutorialId);
    return row ? GetTutorialMast(row->nextId) : nullptr;
}

const TutorialMast* TutorialInfo::getStagePresetTutorial(int tutorialId) const
{
    const TutorialMast* row = GetTutorialMast(tutorialId);
    // Bounded like the backward walk: a cyclic chain in the master data ends the search.
    for (size_t steps = 0; row && steps <= _tutorials.size(); ++steps) {
        // The starting row is tested too, so an id that is itself a preset returns its own row.
        if (row->type == 1)
            return row;
        row = GetTutorialMast(row->nextId);
    }
    return nullptr;
}

const TutorialTextMast* TutorialInfo::getTutorialTextMast(int tutorialId, int page) const
{
    const TextList* texts = GetTutorialTextMast(tutorialId);
    if (!texts)
        return nullptr;
    for (const auto& text : *texts) {
        if (text->seq == page)
            return text.get();
    }
    return nullptr;
}
