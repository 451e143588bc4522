#pragma once

#include "actions/ActionINodeSkillableMoveEnded.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiForgewright;
}

namespace Cindral::Dungeon::Actions {

// The sect commander's end of a walk: the walk-end trigger, then on mechanical legs both leg loops
// stopped, the first then the second, each fading out over 0.2 s.
class ActionNodeKyrathiForgewrightMoveEnded : public ActionINodeSkillableMoveEnded {
public:
    static constexpr float LEGS_FADE = 0.2f;

    explicit ActionNodeKyrathiForgewrightMoveEnded(Entities::NodeKyrathiForgewright* unit);

    void ManageSteps() override;

private:
    Entities::NodeKyrathiForgewright* unit;
};

} // namespace Cindral::Dungeon::Actions
