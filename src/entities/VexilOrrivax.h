#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballStatic.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

// The content entity of the Orrivax boss.
class VexilOrrivax : public EntityControllable<VexilOrrivaxDataBase, NodeVexilOrrivax>, public virtual IEntityVexil {
public:
    // Whether the boss has been woken.
    bool isActivated = false;
    // The fireballs it calls up: the entity each one is spawned from, how many per call and the
    // most there may be.
    std::shared_ptr<VexilOrrivaxFireballStatic> fireballStaticEntity;
    int nbFireballStaticToSpawn = 0;
    int nbFireballStaticMax = 0;
    std::shared_ptr<VexilOrrivaxFireballMoveable> fireballMoveableEntity;
    int nbFireballMoveableToSpawn = 0;
    int nbFireballMoveableMax = 0;
    // Damage range of its fire wave.
    int minDamageFireWave = 0;
    int maxDamageFireWave = 0;

    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilOrrivax.
    void SetupData() override { SetupNode(this, "VexilOrrivax", "NodeVexilOrrivax"); }
};

} // namespace Cindral::Dungeon::Entities
