#pragma once

#include "entities/Entity.h"
#include "entities/NodeVexilProps.h"
#include "entities/VexilPropsDataBase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy prop: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class VexilProps : public Entity<VexilPropsDataBase, NodeVexilProps> {
public:
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> nodeInteractivesToTrigger;

    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilProps.
    void SetupData() override { SetupNode(this, "VexilProps", "NodeVexilProps"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
