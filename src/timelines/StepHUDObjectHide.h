#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Removes the world HUD object placed under the id; done at once. Here: it notes the id
// ("StepHUDObjectHide 12Blocked").
class StepHUDObjectHide : public StepNoted {
public:
    explicit StepHUDObjectHide(const std::string& id) : StepNoted("StepHUDObjectHide " + id), id(id) {}
    const std::string& GetId() const { return id; }

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
