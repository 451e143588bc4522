#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeHalvanniVanguardMelee.h"
#include "entities/HalvanniVanguardMeleeDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Halvanni vanguard's close-combat troop.
class HalvanniVanguardMelee : public EntityControllable<HalvanniVanguardMeleeDataBase, NodeHalvanniVanguardMelee>, public virtual IEntityCindral {
public:
    bool IsTroop() const override { return true; }
    bool IsHalvanni() const override { return true; }
    // Read from the copy; throws std::logic_error before setup or spawn.
    int GetCognitionDeploymentCost() const override
    {
        return RequireBaseData("cognition deployment cost").cognitionPointCostDeployment;
    }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeHalvanniVanguardMelee.
    void SetupData() override { SetupNode(this, "HalvanniVanguardMelee", "NodeHalvanniVanguardMelee"); }
};

} // namespace Cindral::Dungeon::Entities
