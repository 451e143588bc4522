#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the error message in the middle of the screen with the text for a duration in seconds;
// done at once (the message hides itself). Notes "StepUIErrorMessageMiddleShow 1.3 <text>".
class StepUIErrorMessageMiddleShow : public Blackbox::Steps::Step {
public:
    StepUIErrorMessageMiddleShow(std::string text, float duration);

    const std::string& GetText() const { return text; }
    float GetDuration() const { return duration; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string text;
    float duration;
};

} // namespace Cindral::Dungeon::Timelines
