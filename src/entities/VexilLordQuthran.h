#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy lord Quthran.
class VexilLordQuthran : public EntityControllable<VexilLordQuthranDataBase, NodeVexilLordQuthran>, public virtual IEntityVexil {
public:
    // Whether the lord has been woken.
    bool isActivated = false;

    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilLordQuthran.
    void SetupData() override { SetupNode(this, "VexilLordQuthran", "NodeVexilLordQuthran"); }
};

} // namespace Cindral::Dungeon::Entities
