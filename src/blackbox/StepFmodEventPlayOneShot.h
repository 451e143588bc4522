#pragma once

#include "blackbox/StepItem.h"

#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {

// Plays a one-shot sound event attached to the main camera's object when it starts (a sound
// heard as the player's own); done at once. An empty path, muted sound or no main camera plays
// nothing.
class StepFmodEventPlayOneShot : public StepItem<std::string> {
public:
    // The fade is what callers pass; one-shots do not fade.
    explicit StepFmodEventPlayOneShot(std::string path, float fadeDuration = 0.0f);

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
