#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the enemy-activity banner of the turn bar with its text; done at once. Here: it notes
// "StepUITurnVexilShow <text>".
class StepUITurnVexilShow : public StepNoted {
public:
    explicit StepUITurnVexilShow(const std::string& text) : StepNoted("StepUITurnVexilShow " + text), text(text) {}

    const std::string& GetText() const { return text; }

private:
    std::string text;
};

} // namespace Cindral::Dungeon::Timelines
