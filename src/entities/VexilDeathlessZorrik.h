#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilDeathlessZorrik.h"
#include "entities/VexilDeathlessZorrikDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's deathless Zorrik.
class VexilDeathlessZorrik : public EntityControllable<VexilDeathlessZorrikDataBase, NodeVexilDeathlessZorrik>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilDeathlessZorrik.
    void SetupData() override { SetupNode(this, "VexilDeathlessZorrik", "NodeVexilDeathlessZorrik"); }
};

} // namespace Cindral::Dungeon::Entities
