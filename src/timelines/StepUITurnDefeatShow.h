#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// The defeat panel and the defeat jingle, for 3 s; the panel goes when the step ends.
class StepUITurnDefeatShow : public Blackbox::Steps::Step {
public:
    static constexpr float kDuration = 3.0f;
    static constexpr const char* kJingle = "event:/UI/M_UI_Jingle_Connection_Lost";

    StepUITurnDefeatShow() = default;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    float elapsedTime = 0.0f;
};

} // namespace Cindral::Dungeon::Timelines
