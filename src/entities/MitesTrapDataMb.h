#pragma once

#include "entities/MitesTrap.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeMitesTrap.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the swarm trap.
class MitesTrapDataMb : public EntityDataMb<NodeMitesTrap, MitesTrap> {
protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override
    {
        EntityDataMb::LoadEntity(authored);
        entity->autoExecuteWhenEnterRoom = authored.GetBool("autoExecuteWhenEnterRoom", entity->autoExecuteWhenEnterRoom);
        entity->autoExecuteWhenAwakeLevelIncreased = authored.GetBool("autoExecuteWhenAwakeLevelIncreased", entity->autoExecuteWhenAwakeLevelIncreased);
        entity->autoExecuteEveryXTurn = authored.GetInt("autoExecuteEveryXTurn", entity->autoExecuteEveryXTurn);
        entity->autoExecuteAtFullTurns = GetIntList(authored, "autoExecuteAtFullTurns");
        entity->maxExecution = authored.GetInt("maxExecution", entity->maxExecution);
    }
};

} // namespace Cindral::Dungeon::Entities
