#pragma once

#include "blackbox/StepItem.h"

namespace Brasswick::Sound {
class FmodEventInstance;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Starts the track as the battle music with the fade when it starts; done at once. The track
// belongs to the mission's sound registry, which outlives the mission's timeline. Here: the
// battle channel only; stopping the exploration and preparation tracks comes with the music
// work, whose registry sits above the task engine.
class StepFmodEventInstanceStartBattleMusic : public StepItem<Brasswick::Sound::FmodEventInstance*> {
public:
    StepFmodEventInstanceStartBattleMusic(Brasswick::Sound::FmodEventInstance& music, float fadeDuration);

protected:
    void Start() override;
    void End() override {}

private:
    float fadeDuration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
