#pragma once
// Full-screen fireworks over the map: plays one motion of the map's common animation, then reports 0
// and removes itself. No buttons, no closing animation.

#include "UI/BaseDialog.h"

#include <string>

class FireworksDialog : public BaseDialog
{
  public:
    enum EFireworksType : int {
        RAINBOW_FLAG_COMPLETE = 0,
        GREAT_FLAG_COMPLETE = 1,
        FLAG_COMPLETE = 2,
        MAP_CLEAR = 3,
        DINNER_FLAG_COMPLETE = 4,
        /// Flags complete on a map with a great-flag challenge event.
        FLAG_COMPLETE_CHALLENGE = 5,
    };

    /// New fireworks of a type; null when init fails.
    static FireworksDialog* createWithType(EFireworksType type);
    bool initWithType(EFireworksType type);
    void open(const ResultCallback& callback) override;
    /// A sound to play on open; none.
    [[nodiscard]] virtual int getSeName() { return 0; }

    [[nodiscard]] const std::string& getLabel() const { return _label; }

  protected:
    FireworksDialog() = default;
    std::string getDataKey() override { return "ma_common"; }
    std::string getSsaeName() override { return "hanabi_all"; }
    std::string getMotionName() override { return "hanabi"; }

  private:
    void onPlayEnd();

    std::string _fireworksDataKey;
    std::string _animationName;
    std::string _fireworksMotion;
    std::string _label;
    AnimationPlayer* _fireworks = nullptr;
};
