#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeUlmarothRobot.h"
#include "entities/UlmarothRobotDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Ulmaroth robot troop.
class UlmarothRobot : public EntityControllable<UlmarothRobotDataBase, NodeUlmarothRobot>, public virtual IEntityCindral {
public:
    bool IsTroop() const override { return true; }
    bool IsHalvanni() const override { return false; }
    // Read from the copy; throws std::logic_error before setup or spawn.
    int GetCognitionDeploymentCost() const override
    {
        return RequireBaseData("cognition deployment cost").cognitionPointCostDeployment;
    }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeUlmarothRobot.
    void SetupData() override { SetupNode(this, "UlmarothRobot", "NodeUlmarothRobot"); }
};

} // namespace Cindral::Dungeon::Entities
