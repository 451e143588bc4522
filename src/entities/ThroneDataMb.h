#pragma once

#include "entities/Throne.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeThrone.h"

namespace Cindral::Dungeon::Entities {

// The placement component of a boss lord's throne.
class ThroneDataMb : public EntityDataMb<NodeThrone, Throne> {
protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->autoExecuteWhenEnterRoom = authored.GetBool("autoExecuteWhenEnterRoom", entity->autoExecuteWhenEnterRoom);
        entity->autoExecuteWhenAwakeLevelIncreased = authored.GetBool("autoExecuteWhenAwakeLevelIncreased", entity->autoExecuteWhenAwakeLevelIncreased);
        entity->autoExecuteEveryXTurn = authored.GetInt("autoExecuteEveryXTurn", entity->autoExecuteEveryXTurn);
        entity->maxExecution = authored.GetInt("maxExecution", entity->maxExecution);
    }
};

} // namespace Cindral::Dungeon::Entities
