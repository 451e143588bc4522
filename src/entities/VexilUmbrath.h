#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/VexilUmbrathDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Umbrath.
class VexilUmbrath : public EntityControllable<VexilUmbrathDataBase, NodeVexilUmbrath>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilUmbrath.
    void SetupData() override { SetupNode(this, "VexilUmbrath", "NodeVexilUmbrath"); }
};

} // namespace Cindral::Dungeon::Entities
