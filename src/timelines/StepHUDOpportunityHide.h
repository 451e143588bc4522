#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Timelines {

// Stops the opportunity-attack mark of a unit and hides it; done at once.
class StepHUDOpportunityHide : public StepHUDINodeMark {
public:
    explicit StepHUDOpportunityHide(Entities::INodeSkillable* unit);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
