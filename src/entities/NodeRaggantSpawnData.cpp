#include "entities/NodeRaggantSpawnData.h"

#include "entities/RaggantSpawn.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeRaggantSpawnData::Setup(RaggantSpawn* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    autoExecuteWhenEnterRoom = value->autoExecuteWhenEnterRoom;
    autoExecuteWhenAwakeLevelIncreased = value->autoExecuteWhenAwakeLevelIncreased;
    autoExecuteEveryXTurn = value->autoExecuteEveryXTurn;
    autoExecuteAtFullTurns = value->autoExecuteAtFullTurns;
    maxExecution = value->maxExecution;
    awakeLevel = value->awakeLevel;
}

void NodeRaggantSpawnData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeRaggantSpawnData*>(old);
    auto* to = dynamic_cast<NodeRaggantSpawnData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
}

void NodeRaggantSpawnData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("autoExecuteWhenEnterRoom", autoExecuteWhenEnterRoom);
    archive.Field("autoExecuteWhenAwakeLevelIncreased", autoExecuteWhenAwakeLevelIncreased);
    archive.Field("autoExecuteEveryXTurn", autoExecuteEveryXTurn);
    archive.Field("autoExecuteAtFullTurns", autoExecuteAtFullTurns);
    archive.Field("maxExecution", maxExecution);
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
