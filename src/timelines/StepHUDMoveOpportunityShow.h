#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// Shows move-opportunity mark number `index` of the world HUD at a position: moving there draws
// opportunity attacks; done at once.
class StepHUDMoveOpportunityShow : public StepHUDWorldMark {
public:
    explicit StepHUDMoveOpportunityShow(glm::vec3 position);

    StepHUDMoveOpportunityShow& SetIndex(int value)
    {
        index = value;
        return *this;
    }
    const glm::vec3& GetPosition() const { return position; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    glm::vec3 position;
};

} // namespace Cindral::Dungeon::Timelines
