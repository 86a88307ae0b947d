#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// One talk step of a tutorial, with its speaking figure and focus frame.
class TutorialTextMast
{
  public:
    int tutorialId = 0;
    /// Step number within the tutorial.
    int seq = 0;
    /// Talk text of the step.
    std::string text;
    /// Animation of the step.
    int animeType = 0;
    /// Which speaking figure is shown.
    int pomugamiType = 0;
    int type = 0;
    /// Horizontal scale of the focus frame.
    float focusScaleX = 0.0f;
    /// Vertical scale of the focus frame.
    float focusScaleY = 0.0f;
    /// Horizontal position of the speaking figure.
    int pomugamiPositionX = 0;
    /// Vertical position of the speaking figure.
    int pomugamiPositionY = 0;

    TutorialTextMast() = default;
    virtual ~TutorialTextMast();

    /// Assigns every field, in field order.
    void set(const int& tutorialId, const int& seq, const std::string& text, const int& animeType,
             const int& pomugamiType, const int& type, const float& focusScaleX, const float& focusScaleY,
             const int& pomugamiPositionX, const int& pomugamiPositionY);
    /// Reads each row of the "MastTutorialText" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(TutorialTextMast*)>& callback);
    /// The values as "%d,%d,%s,%d,%d,%d,%f,%f,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastTutorialText" and the fields they fill, in reading order.
    static const MastTable<TutorialTextMast> TABLE;
};
