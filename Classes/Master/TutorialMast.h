#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A tutorial: what starts it and which one follows.
class TutorialMast
{
  public:
    /// Tutorial id; the table's key.
    int tutorialId = 0;
    int type = 0;
    /// What starts the tutorial.
    int trigger = 0;
    /// Stage of the tutorial.
    int stage = 0;
    int nextId = 0;

    TutorialMast() = default;
    virtual ~TutorialMast();

    /// Assigns every field, in field order.
    void set(const int& tutorialId, const int& type, const int& trigger, const int& stage, const int& nextId);
    /// Reads each row of the "MastTutorial" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(TutorialMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastTutorial" and the fields they fill, in reading order.
    static const MastTable<TutorialMast> TABLE;
};
