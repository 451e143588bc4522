#pragma once

#include "entities/Sarcophagus.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeSarcophagus.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the sarcophagus.
class SarcophagusDataMb : public EntityDataMb<NodeSarcophagus, Sarcophagus> {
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
