#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The battle-transition screen effect, played in or reversed out, with the enemy overlay when
// asked; done when the duration has passed, or at once when instant. Here: it notes the call and
// takes its time.
class StepUIPostFXMatrix : public Blackbox::Steps::Step {
public:
    StepUIPostFXMatrix(std::string material, float duration, bool reverse, bool instant, bool showVexil);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::string material;
    float duration;
    bool reverse;
    bool showVexil;
};

} // namespace Cindral::Dungeon::Timelines
