#include "entities/NodeVexilComputerData.h"

#include "entities/VexilComputer.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilComputerData::Setup(VexilComputer* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    awakeLevel = value->awakeLevel;
}

void NodeVexilComputerData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilComputerData*>(old);
    auto* to = dynamic_cast<NodeVexilComputerData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
}

void NodeVexilComputerData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
