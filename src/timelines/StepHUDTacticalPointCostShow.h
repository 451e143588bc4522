#pragma once

#include "platform/util/Color.h"
#include "timelines/StepHUDWorldMark.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// Shows cost mark number `index` (0 or 1) of the world HUD with a signed value at a position, in
// a colour; done at once.
class StepHUDTacticalPointCostShow : public StepHUDWorldMark {
public:
    StepHUDTacticalPointCostShow(glm::vec3 position, int value, Brasswick::Engine::Color color);

    StepHUDTacticalPointCostShow& SetIndex(int value)
    {
        index = value;
        return *this;
    }
    const glm::vec3& GetPosition() const { return position; }
    int GetValue() const { return value; }
    const Brasswick::Engine::Color& GetColor() const { return color; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    glm::vec3 position;
    int value;
    Brasswick::Engine::Color color;
};

} // namespace Cindral::Dungeon::Timelines
