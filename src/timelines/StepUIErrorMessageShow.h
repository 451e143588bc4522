#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the battle screen's error message with the text for a duration in seconds; done at once
// (the message hides itself). Here: it notes the duration and the text
// ("StepUIErrorMessageShow 1.3 Not enough cognition").
class StepUIErrorMessageShow : public Blackbox::Steps::Step {
public:
    StepUIErrorMessageShow(std::string text, float duration);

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
