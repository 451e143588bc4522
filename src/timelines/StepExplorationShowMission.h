#pragma once

#include "timelines/StepUIElement.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Shows the mission's title banner with its name and its deployment number in the campaign; done
// in its first frame, the banner goes by itself.
class StepExplorationShowMission : public StepUIElement {
public:
    StepExplorationShowMission(std::string title, int missionNumber);
    const std::string& GetTitle() const { return title; }
    int GetMissionNumber() const { return missionNumber; }

protected:
    void Start() override;

private:
    std::string title;
    int missionNumber = 0;
};

} // namespace Cindral::Dungeon::Timelines
