#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSepulchanSpear.h"
#include "entities/VexilSepulchanSpearDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Sepulchan spear guard.
class VexilSepulchanSpear : public EntityControllable<VexilSepulchanSpearDataBase, NodeVexilSepulchanSpear>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSepulchanSpear.
    void SetupData() override { SetupNode(this, "VexilSepulchanSpear", "NodeVexilSepulchanSpear"); }
};

} // namespace Cindral::Dungeon::Entities
