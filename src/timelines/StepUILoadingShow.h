#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the loading screen over the fade (at once for 0 or less); done at once. Without a
// loading screen there is nothing to show.
class StepUILoadingShow : public Blackbox::Steps::Step {
public:
    explicit StepUILoadingShow(float duration);

    float GetDuration() const { return duration; }

protected:
    void Start() override;
    void End() override {}

private:
    float duration;
};

} // namespace Cindral::Dungeon::Timelines
