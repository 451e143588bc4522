#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Sorveth sniper.
class VexilSorveth : public EntityControllable<VexilSorvethDataBase, NodeVexilSorveth>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSorveth.
    void SetupData() override { SetupNode(this, "VexilSorveth", "NodeVexilSorveth"); }
};

} // namespace Cindral::Dungeon::Entities
