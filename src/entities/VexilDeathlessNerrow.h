#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/VexilDeathlessNerrowDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's deathless Nerrow.
class VexilDeathlessNerrow : public EntityControllable<VexilDeathlessNerrowDataBase, NodeVexilDeathlessNerrow>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilDeathlessNerrow.
    void SetupData() override { SetupNode(this, "VexilDeathlessNerrow", "NodeVexilDeathlessNerrow"); }
};

} // namespace Cindral::Dungeon::Entities
