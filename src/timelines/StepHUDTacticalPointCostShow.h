#pragma once

#include "timelines/StepHUDSlotNoted.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// Shows cost label number `index` (0 or 1) with a signed value at a position, in a colour; done
// at once. Here: it notes the index and the value ("StepHUDTacticalPointCostShow 0 -2") and keeps
// what it was given.
class StepHUDTacticalPointCostShow : public StepHUDSlotNoted<StepHUDTacticalPointCostShow> {
public:
    StepHUDTacticalPointCostShow(glm::vec3 position, int value, Brasswick::Engine::Color color)
        : StepHUDSlotNoted("StepHUDTacticalPointCostShow"), position(position), value(value), color(color)
    {
    }
    const glm::vec3& GetPosition() const { return position; }
    int GetValue() const { return value; }
    const Brasswick::Engine::Color& GetColor() const { return color; }

protected:
    std::string Detail() const override;

private:
    glm::vec3 position;
    int value;
    Brasswick::Engine::Color color;
};

} // namespace Cindral::Dungeon::Timelines
