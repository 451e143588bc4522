#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the world line drawn under the id; done at once.
// Here: it notes the id ("StepHUDLineHide B"); the world HUD comes with the battle interface work.
class StepHUDLineHide : public StepNoted {
public:
    explicit StepHUDLineHide(const std::string& id) : StepNoted("StepHUDLineHide " + id), id(id) {}
    const std::string& GetId() const { return id; }

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
