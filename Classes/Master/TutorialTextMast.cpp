/*
 * Loads the talk steps of tutorials from JSON and prints them. TABLE joins the array name with the
 * key-to-member list, and make hands it to the shared reader with the caller's callback, so this
 * code keeps no rows itself.
 */
#include "Master/TutorialTextMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Int, std::string and float members stand in one list, so MastField has to accept all three. The
// two scales are the float members; the positions are int.
constexpr MastField<TutorialTextMast> FIELDS[] = {
    {"tutorialId", &TutorialTextMast::tutorialId},
    {"seq", &TutorialTextMast::seq},
    {"text", &TutorialTextMast::text},
    {"animeType", &TutorialTextMast::animeType},
    {"pomugamiType", &TutorialTextMast::pomugamiType},
    {"type", &TutorialTextMast::type},
    {"focusScaleX", &TutorialTextMast::focusScaleX},
    {"focusScaleY", &TutorialTextMast::focusScaleY},
    {"pomugamiPositionX", &TutorialTextMast::pomugamiPositionX},
    {"pomugamiPositionY", &TutorialTextMast::pomugamiPositionY},
};

} // namespace

constexpr MastTable<TutorialTextMast> TutorialTextMast::TABLE{"MastTutorialText", FIELDS};

TutorialTextMast::~TutorialTextMast() = default;

void TutorialTextMast::set(const int& tutorialId, const int& seq, const std::string& text,
                           const int& animeType, const int& pomugamiType, const int& type,
                           const float& focusScaleX, const float& focusScaleY, const int& pomugamiPositionX,
                           const int& pomugamiPositionY)
{
    this->tutorialId = tutorialId;
    this->seq = seq;
    this->text = text;
    this->animeType = animeType;
    this->pomugamiType = pomugamiType;
    this->type = type;
    this->focusScaleX = focusScaleX;
    this->focusScaleY = focusScaleY;
    this->pomugamiPositionX = pomugamiPositionX;
    this->pomugamiPositionY = pomugamiPositionY;
}

void TutorialTextMast::make(const rapidjson::Value& source,
                            const std::function<void(TutorialTextMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string TutorialTextMast::toString() const
{
    // The scales need %f and the text needs %s with c_str(); a placeholder that no longer fits its
    // argument's type breaks the output. Commas inside the text are not escaped.
    return MastFormat::format("%d,%d,%s,%d,%d,%d,%f,%f,%d,%d", tutorialId, seq, text.c_str(), animeType,
                              pomugamiType, type, focusScaleX, focusScaleY, pomugamiPositionX,
                              pomugamiPositionY);
}
