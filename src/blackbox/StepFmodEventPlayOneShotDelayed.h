#pragma once

#include "blackbox/StepItem.h"

#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {

// Asks the time manager to play a one-shot sound event, attached to the main camera's object,
// after the delay (also a delay of 0), and is done at once: the sound comes whatever the
// timeline does meanwhile. Without a time manager the sound is dropped.
class StepFmodEventPlayOneShotDelayed : public StepItem<std::string> {
public:
    // The fade is what callers pass; one-shots do not fade.
    StepFmodEventPlayOneShotDelayed(std::string path, float delay, float fadeDuration = 0.0f);

protected:
    void Start() override;
    void End() override {}

private:
    float delay;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
