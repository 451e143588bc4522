#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Timelines {

// Shows the opportunity-attack mark of a unit, pulsing until hidden; done at once.
class StepHUDOpportunityShow : public StepHUDINodeMark {
public:
    explicit StepHUDOpportunityShow(Entities::INodeSkillable* unit);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
