#pragma once

#include "blackbox/StepItem.h"

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Starts the track as the battle music with the fade when it starts, then stops the
// exploration and preparation tracks of the mission's sound registry (when there is one), all
// in that frame; done at once. The track belongs to the registry, which outlives the mission's
// timeline. It sits with the game's floor beside the registry it reaches.
class StepFmodEventInstanceStartBattleMusic : public StepItem<Brasswick::Sound::FmodEventInstance*> {
public:
    StepFmodEventInstanceStartBattleMusic(Brasswick::Sound::FmodEventInstance& music, float fadeDuration);

    float GetFadeDuration() const { return fadeDuration; }

protected:
    void Start() override;
    void End() override {}

private:
    float fadeDuration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
