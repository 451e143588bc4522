#pragma once

#include "ai/ChooseSkillTarget.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::AI {

// Keeps the plans on the unit's forced target when it has one; otherwise the plans on a target
// marked as bleeding for the raggants.
class ChooseRaggantTarget : public ChooseSkillTarget {
protected:
    void OnStart() override;
    bool CheckTarget(const Grids::TargetAction& plan) override;

private:
    // The forced target when the filter started.
    const Entities::INode* aggroTarget = nullptr;
};

} // namespace Cindral::Dungeon::AI
