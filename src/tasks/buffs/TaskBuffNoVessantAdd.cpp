#include "tasks/buffs/TaskBuffNoVessantAdd.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "entities/Forgewright.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeUtils.h"
#include "hub/ForgewrightData.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// The items the campaign keeps for the commander; none for a commander without a record.
std::vector<std::shared_ptr<Data::IEquipment>> KeptItems(Entities::NodeForgewright& commander)
{
    auto* entity = dynamic_cast<Entities::Forgewright*>(commander.GetEntity());
    return entity && entity->data ? entity->data->GetEquipedEquipments() : std::vector<std::shared_ptr<Data::IEquipment>>{};
}

} // namespace

void StripMissionVessant(Entities::INodeBuffable* holder)
{
    if (!Entities::INodeExtensions::IsForgewright(holder)) return;
    auto& commander = dynamic_cast<Entities::NodeForgewright&>(*holder);
    Data::EquipmentContainer& container = commander.GetEquipments();
    const std::vector<std::shared_ptr<Data::IEquipment>> kept = KeptItems(commander);
    const std::vector<std::shared_ptr<Data::IEquipment>> carried = container.Gets();
    bool replaced = false;
    std::vector<std::shared_ptr<Data::IEquipment>> mission;
    for (const auto& item : carried) {
        std::shared_ptr<Data::IEquipment> used = item;
        if (item && item->Get<Data::EquipmentBehaviourVessant>()) {
            if (std::find(kept.begin(), kept.end(), item) != kept.end()) {
                // The kept record's own object: the mission takes a fresh copy of the asset.
                auto copy = std::make_shared<Data::EquipmentInstance>(item->GetRefEquipment(), false);
                copy->Initialize(&commander);
                used = copy;
                replaced = true;
            }
            used->RemoveBehaviour<Data::EquipmentBehaviourVessant>();
            used->RemoveBehaviourData<Data::EquipmentBehaviourVessantData>();
        }
        mission.push_back(used);
    }
    if (!replaced) return;
    // Rebuilt in the same order with the mission's copies in place of the kept items.
    for (const auto& item : carried) container.Remove(item);
    container.Add(mission);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
