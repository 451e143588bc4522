#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the loading screen over the fade (at once for 0 or less) when it starts; done at once,
// the fade goes on by itself. Without a loading screen there is nothing to hide.
class StepUILoadingHide : public Blackbox::Steps::Step {
public:
    explicit StepUILoadingHide(float fadeDuration);

    float GetFadeDuration() const { return fadeDuration; }

protected:
    void Start() override;
    void End() override {}

private:
    float fadeDuration;
};

} // namespace Cindral::Dungeon::Timelines
