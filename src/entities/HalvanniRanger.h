#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeHalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Halvanni ranger troop.
class HalvanniRanger : public EntityControllable<HalvanniRangerDataBase, NodeHalvanniRanger>, public virtual IEntityCindral {
public:
    bool IsTroop() const override { return true; }
    bool IsHalvanni() const override { return true; }
    // Read from the copy; throws std::logic_error before setup or spawn.
    int GetCognitionDeploymentCost() const override
    {
        return RequireBaseData("cognition deployment cost").cognitionPointCostDeployment;
    }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeHalvanniRanger.
    void SetupData() override { SetupNode(this, "HalvanniRanger", "NodeHalvanniRanger"); }
};

} // namespace Cindral::Dungeon::Entities
