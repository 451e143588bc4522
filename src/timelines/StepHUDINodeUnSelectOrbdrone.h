#pragma once

#include "timelines/StepUnitNoted.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Takes the drone-style selection marker off the unit; done at once. It also notes the unit
// ("StepHUDINodeUnSelectOrbdrone Aldren").
class StepHUDINodeUnSelectOrbdrone : public StepUnitNoted {
public:
    explicit StepHUDINodeUnSelectOrbdrone(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::INode* node;
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
