#pragma once

#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeDrudge.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the player's servant troop.
class Drudge : public EntityControllable<DrudgeDataBase, NodeDrudge>, public virtual IEntityCindral {
public:
    bool IsTroop() const override { return true; }
    bool IsHalvanni() const override { return false; }
    // Read from the copy; throws std::logic_error before setup or spawn.
    int GetCognitionDeploymentCost() const override
    {
        return RequireBaseData("cognition deployment cost").cognitionPointCostDeployment;
    }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeDrudge.
    void SetupData() override;
};

} // namespace Cindral::Dungeon::Entities
