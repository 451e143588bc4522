#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The victory banner with its title (a localisation term), the victory camera rig under the main
// camera, 3 s. Here: done at once, it notes "StepUITurnVictoryShow <title>"; the banner comes
// with the battle interface work.
class StepUITurnVictoryShow : public StepNoted {
public:
    explicit StepUITurnVictoryShow(std::string title)
        : StepNoted("StepUITurnVictoryShow " + title), title(std::move(title))
    {
    }
    const std::string& GetTitle() const { return title; }

private:
    std::string title;
};

} // namespace Cindral::Dungeon::Timelines
