#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the loading screen (its fade, or at once for 0 or less) and holds its lane for the
// duration, however long the fade takes. Without a loading screen there is nothing to show,
// and the lane still waits.
class StepUILoadingShow : public Blackbox::Steps::Step {
public:
    explicit StepUILoadingShow(float duration);

    // The duration asked for.
    float GetDuration() const { return duration; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    float duration;
    float remaining;
};

} // namespace Cindral::Dungeon::Timelines
