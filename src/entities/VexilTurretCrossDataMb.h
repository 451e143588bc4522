#pragma once

#include "entities/EntityDataMb.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/VexilTurretCross.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy cross turret; placed without a definition, it takes a
// random one from the mission. Its preview shows the weapons the entity has switched on.
class VexilTurretCrossDataMb : public EntityDataMb<NodeVexilTurretCross, VexilTurretCross> {
public:
    // Moves this object to the node, then shows the bottom, left, top and right weapon objects
    // exactly when their flags are set (nothing without a node).
    void OnInspectorGUI() override;

protected:
    void OnSetup() override { TakeRandomDefinition(RANDOM_DEFINITION::TURRET_CROSS, "VexilTurretCrossDataMb"); }
    // The awake level, then the four weapon flags.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;
};

} // namespace Cindral::Dungeon::Entities
