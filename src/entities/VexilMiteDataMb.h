#pragma once

#include "entities/EntityDataMb.h"
#include "entities/NodeMites.h"
#include "entities/VexilMite.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Entities {

// The placement component of the swarm.
class VexilMiteDataMb : public EntityDataMb<NodeMites, VexilMite> {
public:
    NodeMites* GetMite() const { return GetNode(); }

protected:
    // The awake level, then the authored member count (none below 0).
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->number = authored.GetInt("number", entity->number);
        if (entity->number < 0) {
            Brasswick::Engine::Log::Warning(authored.Context() + ": entity field 'number' " + std::to_string(entity->number) +
                                            " is below 0; the swarm starts with no member");
            entity->number = 0;
        }
    }
};

} // namespace Cindral::Dungeon::Entities
