#pragma once

#include "blackbox/Step.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

// Shows the enemy-activity banner of the turn bar with its text; done at once. Here: it notes
// the call; the banner comes with the battle interface work.
class StepUITurnVexilShow : public Blackbox::Steps::Step {
public:
    explicit StepUITurnVexilShow(std::string text) : text(std::move(text)) { SetInstant(); }

    const std::string& GetText() const { return text; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string text;
};

} // namespace Cindral::Dungeon::Timelines
