#include "entities/INodeControllableExtension.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/IEntityCindral.h"
#include "entities/INodeControllable.h"
#include "entities/NodeForgewright.h"

#include <typeinfo>

namespace Cindral::Dungeon::Entities {

std::optional<std::string> INodeControllableExtension::GetSfxSelection(const INodeControllable* unit)
{
    if (!unit || typeid(*unit) == typeid(NodeForgewright)) return std::nullopt;
    const IEntity* entity = unit->GetEntity();
    const auto definition = entity ? std::dynamic_pointer_cast<EntityControllableDataBase>(entity->RefData()) : nullptr;
    if (!definition || definition->sfxSelection.empty()) return std::nullopt;
    return definition->sfxSelection;
}

int INodeControllableExtension::GetDeploymentCognitionCost(const INodeControllable* unit)
{
    const auto* entity = unit ? dynamic_cast<const IEntityCindral*>(unit->GetEntity()) : nullptr;
    return entity ? entity->GetCognitionDeploymentCost() : 0;
}

} // namespace Cindral::Dungeon::Entities
