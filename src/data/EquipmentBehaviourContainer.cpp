/*
 * Implements adding, exact-class lookup and removal on one item's ordered behaviour list.
 */
#include "data/EquipmentBehaviourContainer.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourContainer::Add(std::shared_ptr<IEquipmentBehaviour> behaviour)
{
    if (behaviour) behaviours.push_back(std::move(behaviour));
}

std::shared_ptr<IEquipmentBehaviour> EquipmentBehaviourContainer::Get(const std::type_info& kind) const
{
    for (const auto& behaviour : behaviours) {
        // Compares run-time classes, so a subclass of the requested kind is passed over.
        if (behaviour && typeid(*behaviour) == kind) return behaviour;
    }
    return nullptr;
}

void EquipmentBehaviourContainer::RemoveIf(bool (*matches)(const IEquipmentBehaviour&))
{
    // The remaining entries keep their order but move up, so a skill walk, which counts by index,
    // must not be running meanwhile.
    std::erase_if(behaviours, [matches](const std::shared_ptr<IEquipmentBehaviour>& behaviour) {
        return behaviour && matches(*behaviour);
    });
}

} // namespace Cindral::Dungeon::Data
