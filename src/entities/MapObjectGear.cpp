/*
 * Resets, checks and binds the gear of a map object's record; the functions keep no state and work
 * on the containers the caller passes in. Setup fills the skills from a definition, and Initialize
 * then binds them to their owner and enables them. Load binds them again after a restore but
 * enables nothing.
 */
#include "entities/MapObjectGear.h"

#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "entities/EntitySkillBearingDataBase.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Entities {

void MapObjectGear::Setup(const EntitySkillBearingDataBase* definition, std::string& name,
                          Data::AttributeModifierContainer& attributes, Data::EquipmentContainer& equipments,
                          Data::SkillContainer& skills, EntityLife& life)
{
    attributes = Data::AttributeModifierContainer();
    name = definition ? definition->unitName : std::string();
    equipments = Data::EquipmentContainer();
    skills = Data::SkillContainer();
    // Without a definition the containers are already empty and the name blank, but life keeps its
    // old value.
    if (!definition) return;
    skills.Add(definition->GetSkills());
    life = definition->life;
}

// The null test comes first because the later checks read the definition; a maximum health of 0
// fails, 1 passes.
bool MapObjectGear::CheckDefinition(const EntitySkillBearingDataBase* definition, const std::string& kind)
{
    if (!definition) {
        Brasswick::Engine::Log::Error("A " + kind + " entity has no data asset: the object stays as scenery");
        return false;
    }
    if (definition->life.hpMax < 1) {
        Brasswick::Engine::Log::Error(definition->Describe() + ": life: the object needs at least 1 health; it stays as scenery");
        return false;
    }
    if (definition->GetRefSkills().empty()) {
        Brasswick::Engine::Log::Error(definition->Describe() + ": skills: the object has no skill; it stays as scenery");
        return false;
    }
    return true;
}

void MapObjectGear::Initialize(Data::ISkillable* owner, Data::EquipmentContainer& equipments, Data::SkillContainer& skills)
{
    for (const auto& item : equipments.Gets()) {
        if (item) item->Initialize(owner);
    }
    for (const auto& skill : skills.GetAllSkills()) skill->Initialize(skill->GetEquipment(), owner);
    // A separate pass, so that no skill is enabled before all of them are initialised.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
}

void MapObjectGear::Load(Data::ISkillable* owner, Data::EquipmentContainer& equipments, Data::SkillContainer& skills)
{
    // Items come before skills, as in Initialize; an empty item entry is skipped, while skills are
    // expected to be non-null.
    for (const auto& item : equipments.Gets()) {
        if (item) item->Load(owner);
    }
    for (const auto& skill : skills.GetAllSkills()) skill->Load(skill->GetEquipment(), owner);
}

} // namespace Cindral::Dungeon::Entities
