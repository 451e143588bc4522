#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenantDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Spindrel revenant.
class VexilSpindrelRevenant : public EntityControllable<VexilSpindrelRevenantDataBase, NodeVexilSpindrelRevenant>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSpindrelRevenant.
    void SetupData() override { SetupNode(this, "VexilSpindrelRevenant", "NodeVexilSpindrelRevenant"); }
};

} // namespace Cindral::Dungeon::Entities
