#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy lord Tirzhel.
class VexilLordTirzhel : public EntityControllable<VexilLordTirzhelDataBase, NodeVexilLordTirzhel>, public virtual IEntityVexil {
public:
    // Whether the lord has been woken.
    bool isActivated = false;

    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilLordTirzhel.
    void SetupData() override { SetupNode(this, "VexilLordTirzhel", "NodeVexilLordTirzhel"); }
};

} // namespace Cindral::Dungeon::Entities
