#pragma once
// The status box under one companion slot: the companion's name, its score and
// the level-up and garden buttons. The box player belongs to the window's
// formation; the box only draws into it. Main thread only.

#include "Core/EventManager.h"

#include "engine/Node.h"
#include "engine/RefPtr.h"

#include <vector>

class AnimationPartSprite;
class AnimationPlayer;
class Pomu;

namespace engine {
class Label;
}

class PomuStatusBox
{
  public:
    /// What a status display shows of a companion.
    class StatusBase : public engine::Node
    {
      public:
        virtual void setPomu(Pomu* pomu) = 0;
        virtual void unsetPomu() = 0;
        virtual void setBtnEnabled(bool enabled) = 0;
    };

    /// Name, score and the three buttons of the box player.
    class StatusLvScore : public StatusBase
    {
      public:
        /// Null when the node cannot be made.
        static StatusLvScore* createWithPlayer(AnimationPlayer* box);
        bool initWithPlayer(AnimationPlayer* box);
        void setPomu(Pomu* pomu) override;
        void unsetPomu() override;
        void setBtnEnabled(bool enabled) override;
        /// Shows the companion (or nothing) with the box's texts.
        void setVisible(bool visible) override;
        [[nodiscard]] Pomu* getPomu() const { return _pomu; }

      private:
        StatusLvScore() = default;
        void hideScores();

        AnimationPlayer* _box = nullptr;
        engine::Label* _name = nullptr;
        Pomu* _pomu = nullptr;
        std::vector<AnimationPartSprite*> _buttons;
    };

    PomuStatusBox() = default;
    ~PomuStatusBox();
    PomuStatusBox(const PomuStatusBox&) = delete;
    PomuStatusBox& operator=(const PomuStatusBox&) = delete;

    /// Builds the display on the box player and shows the current state once.
    void setBox(AnimationPlayer* box);
    /// Redraws the shown companion; the status display mode decides whether the box shows.
    void reloadStatus();
    void setPomu(Pomu* pomu);
    void unsetPomu();
    [[nodiscard]] StatusLvScore* getStatus() const { return _status; }
    [[nodiscard]] AnimationPlayer* getBox() const { return _box; }

  private:
    AnimationPlayer* _box = nullptr;
    engine::RefPtr<StatusLvScore> _status;
    Pomu* _pomu = nullptr;
    EventManager _eventManager;
};
