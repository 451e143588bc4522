#pragma once

#include "blackbox/StepItem.h"

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Stops the sound event when it starts, at once for a fade of 0 or less, else fading it out;
// done at once. The instance belongs to a sound holder (the mission's sound registry, a unit)
// that outlives the timeline's steps about it.
class StepFmodEventInstanceStop : public StepItem<Brasswick::Sound::FmodEventInstance*> {
public:
    StepFmodEventInstanceStop(Brasswick::Sound::FmodEventInstance* instance, float fadeDuration);

    Brasswick::Sound::FmodEventInstance* GetInstance() const { return item; }
    float GetFadeDuration() const { return fadeDuration; }

protected:
    void Start() override;
    void End() override {}

private:
    float fadeDuration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
