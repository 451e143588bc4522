#pragma once

#include "entities/EntityDataMb.h"
#include "entities/NodeMites.h"
#include "entities/VexilMite.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the swarm.
class VexilMiteDataMb : public EntityDataMb<NodeMites, VexilMite> {
public:
    NodeMites* GetMite() const { return GetNode(); }

protected:
    // The awake level, then the authored member count.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->number = authored.GetInt("number", entity->number);
    }
};

} // namespace Cindral::Dungeon::Entities
