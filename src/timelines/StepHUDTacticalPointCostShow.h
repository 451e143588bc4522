#pragma once

#include "blackbox/Step.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// Shows cost label number `index` (0 or 1) with a signed value at a position, in a colour; done
// at once. Here: it notes the index and the value ("StepHUDTacticalPointCostShow 0 -2") and keeps
// what it was given; the world HUD comes with the battle interface work.
class StepHUDTacticalPointCostShow : public Blackbox::Steps::Step {
public:
    StepHUDTacticalPointCostShow(glm::vec3 position, int value, Brasswick::Engine::Color color)
        : position(position), value(value), color(color)
    {
        SetInstant();
    }
    StepHUDTacticalPointCostShow& SetIndex(int to)
    {
        index = to;
        return *this;
    }
    int GetIndex() const { return index; }
    const glm::vec3& GetPosition() const { return position; }
    int GetValue() const { return value; }
    const Brasswick::Engine::Color& GetColor() const { return color; }

protected:
    void Start() override;
    void End() override {}

private:
    glm::vec3 position;
    int value;
    Brasswick::Engine::Color color;
    int index = 0;
};

} // namespace Cindral::Dungeon::Timelines
