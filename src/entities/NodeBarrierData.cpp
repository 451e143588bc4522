#include "entities/NodeBarrierData.h"

#include "entities/BarrierClosedCells.h"
#include "entities/IEntity.h"
#include "entities/Barrier.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeBarrierData::Setup(Barrier* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    autoExecute = value->autoExecute;
    activatedAtFirst = value->activatedAtFirst;
    nbTurnActive = value->nbTurnActive;
    nbTurnDeactive = value->nbTurnDeactive;
    space = value->space;
    awakeLevel = value->awakeLevel;
}

void NodeBarrierData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeBarrierData*>(old);
    auto* to = dynamic_cast<NodeBarrierData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->owner = from->owner;
}

void NodeBarrierData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isEnable", isEnable);
    archive.Field("autoExecute", autoExecute);
    archive.Field("nbTurnWhenLastEnable", nbTurnWhenLastEnable);
    archive.Field("activatedAtFirst", activatedAtFirst);
    archive.Field("nbTurnActive", nbTurnActive);
    archive.Field("nbTurnDeactive", nbTurnDeactive);
    archive.Field("space", space);
    archive.Field("awakeLevel", awakeLevel);
}

std::vector<Grids::GridNode*> NodeBarrierData::GetUnwalkableNodes() const
{
    INode* node = entity ? entity->GetNode() : nullptr;
    return BarrierClosedCells::Get(node ? node : owner, space);
}

} // namespace Cindral::Dungeon::Entities
