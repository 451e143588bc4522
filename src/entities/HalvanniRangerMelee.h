#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeHalvanniRangerMelee.h"
#include "entities/HalvanniRangerMeleeDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Halvanni ranger's close-combat troop.
class HalvanniRangerMelee : public EntityControllable<HalvanniRangerMeleeDataBase, NodeHalvanniRangerMelee>, public virtual IEntityCindral {
public:
    bool IsTroop() const override { return true; }
    bool IsHalvanni() const override { return true; }
    // Read from the copy; throws std::logic_error before setup or spawn.
    int GetCognitionDeploymentCost() const override
    {
        return RequireBaseData("cognition deployment cost").cognitionPointCostDeployment;
    }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeHalvanniRangerMelee.
    void SetupData() override { SetupNode(this, "HalvanniRangerMelee", "NodeHalvanniRangerMelee"); }
};

} // namespace Cindral::Dungeon::Entities
