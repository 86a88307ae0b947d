#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A letter text of the Pomugami figure, drawn by weight within its kind.
class PomugamiLetterTextMast
{
  public:
    int pomugamiLetterId = 0;
    int type = 0;
    std::string text;
    /// Weight of the text when one of its kind is drawn.
    int weight = 0;

    PomugamiLetterTextMast() = default;
    virtual ~PomugamiLetterTextMast();

    /// Assigns every field, in field order.
    void set(const int& pomugamiLetterId, const int& type, const std::string& text, const int& weight);
    /// Reads each row of the "MastPomugamiLetterText" array of `source` into a new row and hands it to
    /// `callback`, which owns it from then on.
    static void make(const rapidjson::Value& source,
                     const std::function<void(PomugamiLetterTextMast*)>& callback);
    /// The values as "%d,%d,%s,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastPomugamiLetterText" and the fields they fill, in reading order.
    static const MastTable<PomugamiLetterTextMast> TABLE;
};
