#pragma once

#include "entities/Entity.h"
#include "entities/NodeOrbdrone.h"
#include "entities/OrbdroneDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the commanders' drone: not a unit; its data setup takes the drone's
// radius, speed and skills from its definition copy.
class Orbdrone : public Entity<OrbdroneDataBase, NodeOrbdrone> {
public:
    Orbdrone() = default;
    // A drone of the given definition, as the battle launch makes one for a commander's launcher.
    explicit Orbdrone(std::shared_ptr<OrbdroneDataBase> definition) { refData = std::move(definition); }

    // The drone's node component; null before spawn.
    NodeOrbdrone* GetNodeOrbdrone() const { return GetNodeComponent(); }
    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeOrbdrone.
    void SetupData() override { SetupNode(this, "Orbdrone", "NodeOrbdrone"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
