#pragma once

#include "timelines/StepUIElement.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

// Shows the touch hint line with a text already translated; done at once. Calls the
// UITouchMessage.
class StepUITouchMessageShow : public StepUIElement {
public:
    explicit StepUITouchMessageShow(std::string text) : text(std::move(text)) {}

    const std::string& GetText() const { return text; }

protected:
    void Start() override;

private:
    std::string text;
};

} // namespace Cindral::Dungeon::Timelines
