#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/VexilSepulchanShieldDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy's Sepulchan shield guard.
class VexilSepulchanShield : public EntityControllable<VexilSepulchanShieldDataBase, NodeVexilSepulchanShield>, public virtual IEntityVexil {
public:
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilSepulchanShield.
    void SetupData() override { SetupNode(this, "VexilSepulchanShield", "NodeVexilSepulchanShield"); }
};

} // namespace Cindral::Dungeon::Entities
