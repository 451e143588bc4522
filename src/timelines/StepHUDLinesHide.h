#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the outline lines drawn under the id; done at once.
// Here: it notes the id ("StepHUDLinesHide B"); the world HUD comes with the battle interface work.
class StepHUDLinesHide : public StepNoted {
public:
    explicit StepHUDLinesHide(const std::string& id) : StepNoted("StepHUDLinesHide " + id), id(id) {}
    const std::string& GetId() const { return id; }

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
