#pragma once

#include "entities/EntityControllable.h"
#include "entities/IEntityMite.h"
#include "entities/NodeMites.h"
#include "entities/VexilMiteDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the swarm.
class VexilMite : public EntityControllable<VexilMiteDataBase, NodeMites>, public virtual IEntityMite {
public:
    // Authored member count.
    int number = 4;

    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeMites.
    void SetupData() override;
    // The authored member count, read from and written with the entity (a deployment's entry, a
    // saved unit); absent, it stays 4.
    void SerializeFields(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
