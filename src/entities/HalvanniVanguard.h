#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeHalvanniVanguard.h"
#include "entities/HalvanniVanguardDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Halvanni vanguard troop.
class HalvanniVanguard : public EntityControllable<HalvanniVanguardDataBase, NodeHalvanniVanguard>, public virtual IEntityCindral {
public:
    bool IsTroop() const override { return true; }
    bool IsHalvanni() const override { return true; }
    // Read from the copy; throws std::logic_error before setup or spawn.
    int GetCognitionDeploymentCost() const override
    {
        return RequireBaseData("cognition deployment cost").cognitionPointCostDeployment;
    }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeHalvanniVanguard.
    void SetupData() override { SetupNode(this, "HalvanniVanguard", "NodeHalvanniVanguard"); }
};

} // namespace Cindral::Dungeon::Entities
