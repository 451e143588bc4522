#pragma once

#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the error line in the middle of the mission screen with the text (already translated)
// for the duration in seconds; done in its first frame, the line always goes by itself (it has
// no hide step).
class StepUIErrorMessageMiddleShow : public StepUIElement {
public:
    StepUIErrorMessageMiddleShow(std::string text, float duration);
    const std::string& GetText() const { return text; }
    float GetDuration() const { return duration; }

protected:
    void Start() override;

private:
    std::string text;
    float duration;
};

} // namespace Cindral::Dungeon::Timelines
