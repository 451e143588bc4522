#include "entities/NodeMitesTrapData.h"

#include "entities/MitesTrap.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeMitesTrapData::Setup(MitesTrap* value)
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

void NodeMitesTrapData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    NodeData::Inject(old, loaded);
    auto* from = dynamic_cast<NodeMitesTrapData*>(old);
    auto* to = dynamic_cast<NodeMitesTrapData*>(loaded);
    if (from && to) to->entity = from->entity;
}

void NodeMitesTrapData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeData::Serialize(archive);
    archive.Field("autoExecuteWhenEnterRoom", autoExecuteWhenEnterRoom);
    archive.Field("autoExecuteWhenAwakeLevelIncreased", autoExecuteWhenAwakeLevelIncreased);
    archive.Field("autoExecuteEveryXTurn", autoExecuteEveryXTurn);
    archive.Field("autoExecuteAtFullTurns", autoExecuteAtFullTurns);
    archive.Field("maxExecution", maxExecution);
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
