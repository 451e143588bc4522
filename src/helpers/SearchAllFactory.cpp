/*
 * Collects the hackers that act for one unit by following each drone launcher in its equipment to
 * the drone it deployed, then testing the unit itself. The result holds raw pointers that the
 * caller does not own, and a null unit gives an empty list.
 */
#include "helpers/SearchAllFactory.h"

#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "entities/INodeHacker.h"
#include "entities/NodeOrbdrone.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INodeHacker*> SearchAllFactory::GetAllNodeHackers(Dungeon::Entities::INodeSkillable* unit)
{
    std::vector<Dungeon::Entities::INodeHacker*> hackers;
    if (!unit) return hackers;
    for (const auto& item : unit->GetEquipments().Gets<Dungeon::Data::EquipmentBehaviourOrbdrone>()) {
        const auto record = item->GetData<Dungeon::Data::EquipmentBehaviourOrbdroneData>();
        // A launcher without its data record cannot name a drone, so it is passed over silently.
        if (!record) continue;
        Dungeon::Entities::NodeOrbdrone* drone = record->Orbdrone();
        if (!drone) {
            // An empty id is a launcher that never deployed: nothing to report.
            if (record->orbdroneGuid.empty()) continue;
            Brasswick::Engine::Log::Warning("Collectors: a drone launcher names drone id \"" + record->orbdroneGuid +
                                            "\" that no registered drone has; skipped");
            continue;
        }
        auto* hacker = dynamic_cast<Dungeon::Entities::INodeHacker*>(drone);
        // The cast covers a drone that is a hacker itself; only when it fails is a separate
        // component on the drone's object tried, so a drone adds at most one entry.
        if (!hacker && drone->GetGameObject()) hacker = drone->GetGameObject()->GetComponent<Dungeon::Entities::INodeHacker>();
        if (hacker) hackers.push_back(hacker);
    }
    if (auto* self = dynamic_cast<Dungeon::Entities::INodeHacker*>(unit)) hackers.push_back(self);
    return hackers;
}

} // namespace Cindral::Config
