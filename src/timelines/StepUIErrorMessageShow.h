#pragma once

#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the error line at the edge of the mission screen with the text (already translated) for
// the duration in seconds (negative: until hidden); done in its first frame, the line goes by
// itself.
class StepUIErrorMessageShow : public StepUIElement {
public:
    StepUIErrorMessageShow(std::string text, float duration);
    const std::string& GetText() const { return text; }
    float GetDuration() const { return duration; }

protected:
    void Start() override;

private:
    std::string text;
    float duration;
};

} // namespace Cindral::Dungeon::Timelines
