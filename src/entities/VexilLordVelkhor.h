#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy lord Velkhor.
class VexilLordVelkhor : public EntityControllable<VexilLordVelkhorDataBase, NodeVexilLordVelkhor>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilLordVelkhor.
    void SetupData() override { SetupNode(this, "VexilLordVelkhor", "NodeVexilLordVelkhor"); }
};

} // namespace Cindral::Dungeon::Entities
