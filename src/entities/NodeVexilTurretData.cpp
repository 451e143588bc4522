#include "entities/NodeVexilTurretData.h"

#include "entities/VexilTurret.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilTurretData::Setup(VexilTurret* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    awakeLevel = value->awakeLevel;
}

void NodeVexilTurretData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilTurretData*>(old);
    auto* to = dynamic_cast<NodeVexilTurretData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
}

void NodeVexilTurretData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
