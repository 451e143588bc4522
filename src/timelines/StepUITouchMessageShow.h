#pragma once

#include "blackbox/Step.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

// Shows the touch hint line with a text already translated; done at once. Calls the registered
// UITouchMessage (nothing without one).
class StepUITouchMessageShow : public Blackbox::Steps::Step {
public:
    explicit StepUITouchMessageShow(std::string text) : text(std::move(text)) { SetInstant(); }

    const std::string& GetText() const { return text; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string text;
};

} // namespace Cindral::Dungeon::Timelines
