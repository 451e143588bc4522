/*
 * Lists skill owners from the registry and finds the drones tied to one owner's equipment. GetAll
 * and GetAllActive read the skill registry, while GetOrbdrones follows the ids held by the owner's
 * launchers. A drone that cannot be found is logged and left out, so its list holds no null.
 */
#include "helpers/SearchINodeSkillableFactory.h"

#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/EquipmentContainer.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeOrbdrone.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeSkillable.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Config {

SearchINodeSkillableFactory::Skillables SearchINodeSkillableFactory::GetAll()
{
    return Search::INodeSkillables.GetAll().ToList();
}

SearchINodeSkillableFactory::Skillables SearchINodeSkillableFactory::GetAllActive()
{
    SearchINodeSkillable query;
    query.AddConstraint([](Dungeon::Entities::INodeSkillable* owner) { return SearchAllConstraints::Active(owner); });
    // The constraint must be added before Start, and the result read after it.
    query.Start();
    return query.GetResult();
}

std::vector<Dungeon::Entities::NodeOrbdrone*>
SearchINodeSkillableFactory::GetOrbdrones(Dungeon::Entities::INodeSkillable* owner)
{
    std::vector<Dungeon::Entities::NodeOrbdrone*> drones;
    if (!owner) return drones;
    for (const auto& item : owner->GetEquipments().Gets<Dungeon::Data::EquipmentBehaviourOrbdrone>()) {
        const auto data = item->GetData<Dungeon::Data::EquipmentBehaviourOrbdroneData>();
        // Tested before Orbdrone() so that a launcher with no id does not reach the warning below.
        if (!data || data->orbdroneGuid.empty()) continue;
        if (auto* drone = data->Orbdrone()) {
            drones.push_back(drone);
            continue;
        }
        // The name for the log comes from the game object, reached by a cast across to Component;
        // if either is missing, a placeholder is logged.
        const auto* component = dynamic_cast<const Brasswick::Engine::Component*>(owner);
        const auto* object = component ? component->GetGameObject() : nullptr;
        Brasswick::Engine::Log::Warning("No registered drone has the id '" + data->orbdroneGuid +
                                        "' that a launcher of '" +
                                        (object ? object->Name() : std::string("(no object)")) + "' holds; skipped");
    }
    return drones;
}

} // namespace Cindral::Config
