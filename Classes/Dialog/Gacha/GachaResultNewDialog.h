#pragma once
// The result of a character received for the first time.

#include "Dialog/Gacha/GachaResultDialog.h"

class PlayerPomuData;

class GachaResultNewDialog : public GachaResultDialog
{
  public:
    /// The lottery's result of a new character (my record of it); null when it cannot build.
    static GachaResultNewDialog* createWithVariables(int kind, const PlayerPomuData* record, bool serial);
    bool initWithVariables(int kind, const PlayerPomuData* record, bool serial);
    /// The result of a character received outside the lottery; null when init fails.
    static GachaResultNewDialog* createWithPomuIdForGiftbox(int pomuId);
    /// Sets the dialog up for the character with only its close button.
    bool initWithPomuIdForGiftbox(int pomuId);

    std::string getMotionName() override
    {
        if (isTapiKind())
            return "gacha_new_tapi";
        return _boostTarget ? "gacha_new_pomu_special" : "gacha_new_pomu";
    }
    engine::Node* getTutorialFocusPart(int kind, EFocusAnime& focusAnime) override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    GachaResultNewDialog() = default;
    using GachaResultDialog::initWithVariables;
    bool _boostTarget = false;
};
