#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Timelines {

// Grows in the world HUD's validate and cancel pair of a previewed move at a position, the
// validate half pressable only when `enableMove`; done at once.
class StepHUDMoveValidateShow : public StepHUDWorldMark {
public:
    StepHUDMoveValidateShow(glm::vec3 position, bool enableMove);

    const glm::vec3& GetPosition() const { return position; }
    bool GetEnableMove() const { return enableMove; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    glm::vec3 position;
    bool enableMove;
};

} // namespace Cindral::Dungeon::Timelines
