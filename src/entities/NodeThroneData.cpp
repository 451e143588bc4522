#include "entities/NodeThroneData.h"

#include "entities/Throne.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeThroneData::Setup(Throne* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    autoExecuteWhenEnterRoom = value->autoExecuteWhenEnterRoom;
    autoExecuteWhenAwakeLevelIncreased = value->autoExecuteWhenAwakeLevelIncreased;
    autoExecuteEveryXTurn = value->autoExecuteEveryXTurn;
    maxExecution = value->maxExecution;
    awakeLevel = value->awakeLevel;
}

void NodeThroneData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    NodeData::Inject(old, loaded);
    auto* from = dynamic_cast<NodeThroneData*>(old);
    auto* to = dynamic_cast<NodeThroneData*>(loaded);
    if (from && to) to->entity = from->entity;
}

void NodeThroneData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeData::Serialize(archive);
    archive.Field("lordGuid", lordGuid);
    archive.Field("autoExecuteWhenEnterRoom", autoExecuteWhenEnterRoom);
    archive.Field("autoExecuteWhenAwakeLevelIncreased", autoExecuteWhenAwakeLevelIncreased);
    archive.Field("autoExecuteEveryXTurn", autoExecuteEveryXTurn);
    archive.Field("maxExecution", maxExecution);
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
