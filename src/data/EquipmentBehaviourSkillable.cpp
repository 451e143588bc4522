/*
 * Builds run-time skills from the item's authored assets at each start, and archives the assets
 * alone, so the instances are made again after a load.
 */
#include "data/EquipmentBehaviourSkillable.h"

#include "data/IEquipment.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

EquipmentBehaviourSkillable::EquipmentBehaviourSkillable() = default;
EquipmentBehaviourSkillable::~EquipmentBehaviourSkillable() = default;

void EquipmentBehaviourSkillable::Initialize()
{
    EquipmentBehaviour::Initialize();
    // The cache flag and the skillable below are both read from the item, so without one no skill
    // is built.
    if (!equipment) return;
    for (const auto& asset : skills) {
        // Three assets with the second null give two instances, so positions in the two lists can
        // differ.
        if (!asset) continue;
        auto skill = std::make_shared<SkillInstance>(asset, equipment->UseCache());
        skill->Initialize(equipment, equipment->GetSkillable());
        additionalsSkills.push_back(std::move(skill));
    }
}

void EquipmentBehaviourSkillable::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "skills", skills);
}

} // namespace Cindral::Dungeon::Data
