#pragma once

#include "actions/ActionINodeSkillableMoveEnded.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Actions {

// The commander's end of a walk: the walk-end trigger, then on mechanical legs both leg loops
// stopped, the first then the second, each fading out over 0.2 s.
class ActionNodeForgewrightMoveEnded : public ActionINodeSkillableMoveEnded {
public:
    static constexpr float LEGS_FADE = 0.2f;

    explicit ActionNodeForgewrightMoveEnded(Entities::NodeForgewright* unit);

    void ManageSteps() override;

private:
    Entities::NodeForgewright* unit;
};

} // namespace Cindral::Dungeon::Actions
