#pragma once

#include "entities/VexilLordSethnar.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLordSethnar.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy lord Sethnar.
class VexilLordSethnarDataMb : public EntityDataMb<NodeVexilLordSethnar, VexilLordSethnar> {
protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->nbSarcophagusToOpen = authored.GetInt("nbSarcophagusToOpen", entity->nbSarcophagusToOpen);
    }
};

} // namespace Cindral::Dungeon::Entities
