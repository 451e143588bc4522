#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration control bar for the duration in seconds, after which it hides by
// itself; done in its first frame.
class StepUIExploControlShowDuration : public StepUIElement {
public:
    explicit StepUIExploControlShowDuration(float duration) : duration(duration) {}
    float GetDuration() const { return duration; }

protected:
    void Start() override;

private:
    float duration;
};

} // namespace Cindral::Dungeon::Timelines
