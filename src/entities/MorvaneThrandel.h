#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityCindral.h"
#include "entities/NodeMorvaneThrandel.h"
#include "entities/MorvaneThrandelDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Morvane Thrandel troop.
class MorvaneThrandel : public EntityControllable<MorvaneThrandelDataBase, NodeMorvaneThrandel>, public virtual IEntityCindral {
public:
    bool IsTroop() const override { return true; }
    bool IsHalvanni() const override { return false; }
    // Read from the copy; throws std::logic_error before setup or spawn.
    int GetCognitionDeploymentCost() const override
    {
        return RequireBaseData("cognition deployment cost").cognitionPointCostDeployment;
    }
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeMorvaneThrandel.
    void SetupData() override { SetupNode(this, "MorvaneThrandel", "NodeMorvaneThrandel"); }
};

} // namespace Cindral::Dungeon::Entities
