#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the mission's title banner with its number in the campaign; done at once. Here: it notes
// the title and the number.
class StepExplorationShowMission : public Blackbox::Steps::Step {
public:
    StepExplorationShowMission(std::string title, int missionNumber);

    const std::string& GetTitle() const { return title; }
    int GetMissionNumber() const { return missionNumber; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string title;
    int missionNumber = 0;
};

} // namespace Cindral::Dungeon::Timelines
