#pragma once
// The parts every dojo screen draws a rank or a place with: the rank texts,
// the rank number with its entry and first-rank texts, the place badges of a
// ranking row, and the labels in the dojo's brown.

#include "engine/Types.h"

#include <string>

class AnimationPlayer;
class DojoRankingData;
class FriendData;

namespace engine {
class Label;
}

class DojoRankParts
{
  public:
    /// The colour of the dojo's labels.
    static constexpr engine::Color3B TEXT_COLOR{86, 70, 70};
    /// Places above this show as this.
    static constexpr int MAX_SHOWN_PLACE = 999;

    /// Whether the texts are English (language id 2), which take smaller labels.
    [[nodiscard]] static bool isEnglish();
    /// A rank as text: "%d rank" in English, else "初段" for the first rank and "%d段" for the others.
    [[nodiscard]] static std::string rankText(int dojoLevel);
    /// "LS_TEXT_FORMAT_DOJO_SEASON" of a round text.
    [[nodiscard]] static std::string seasonText(const std::string& round);
    /// A label anchored in the middle, hung on the part (size in points); null without the part.
    static engine::Label* putLabel(AnimationPlayer* player, const std::string& part, const std::string& text,
                                   float size, const engine::Color3B& color = TEXT_COLOR);
    /// The rank parts: the entry text below rank 1, the first-rank text and the unit at rank 1, the number
    /// (number type 7) and the unit from rank 2.
    static void setRank(AnimationPlayer* player, int dojoLevel);
    /// A profile picture in the null part "usericon" (its dummy hidden) and the title's medal.
    static void setUserIcon(AnimationPlayer* player, int pictureId, int pictureIdFlg, int titleId);
    /// A place of a ranking: the badge of places 1 to 3, else the place (at most 999, number type 4).
    static void setPlace(AnimationPlayer* player, int place);
    /// One ranking row: place, picture, name (the deleted-account text for a deleted player), title,
    /// companions, rank text and belt. Without a summary: an empty name, title 0, no companions, no picture.
    static void setRankingRow(AnimationPlayer* player, const DojoRankingData& entry, const FriendData* summary);
};
