#pragma once

#include "blackbox/StepWait.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Timelines {

// Hides the control bar, the skill bar and its buff list, in that order; done at once. The wait
// every caller gives is kept but does not hold the lane: the bars' own slides run on after the
// step. A missing screen changes nothing (one error) and the step ends next frame.
class StepUISkillsHide : public Blackbox::Steps::StepWait {
public:
    explicit StepUISkillsHide(float wait) : StepWait(wait) {}
    float GetWait() const { return GetSeconds(); }

protected:
    void Start() override;
    bool Update(float deltaTime) override;

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
