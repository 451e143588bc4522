#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the world shape drawn under the id; done at once. Here: it notes the id
// ("StepHUDShapeHide 42attackable").
class StepHUDShapeHide : public StepNoted {
public:
    explicit StepHUDShapeHide(const std::string& id) : StepNoted("StepHUDShapeHide " + id), id(id) {}
    const std::string& GetId() const { return id; }

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
