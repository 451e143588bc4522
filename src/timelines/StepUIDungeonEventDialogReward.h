#pragma once

#include "blackbox/Step.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::UI {
class UIReward;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps that add one reward line to the event dialog: UIExploEvent::CreateReward (the
// reward area shown, a new line at the end of its list), the line bound to the exploration-event
// context (UIReward::SetGameContext, so its gamepad prompt is live only while that context is),
// then the kind's setter (Fill). Done in its first frame. Without the event dialog, or when it
// gives no line, one error and done on the next frame, with no line made.
class StepUIDungeonEventDialogReward : public Blackbox::Steps::Step {
protected:
    void Start() final;
    bool Update(float deltaTime) override;
    void End() override {}

    // The kind's setter on the new line.
    virtual void Fill(UI::UIReward& line) = 0;

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
