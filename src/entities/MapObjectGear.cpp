#include "entities/MapObjectGear.h"

#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "entities/EntitySkillBearingDataBase.h"

namespace Cindral::Dungeon::Entities {

void MapObjectGear::Setup(const EntitySkillBearingDataBase* definition, std::string& name,
                          Data::AttributeModifierContainer& attributes, Data::EquipmentContainer& equipments,
                          Data::SkillContainer& skills, EntityLife& life)
{
    attributes = Data::AttributeModifierContainer();
    name = definition ? definition->unitName : std::string();
    equipments = Data::EquipmentContainer();
    skills = Data::SkillContainer();
    if (!definition) return;
    skills.Add(definition->GetSkills());
    life = definition->life;
}

void MapObjectGear::Initialize(Data::ISkillable* owner, Data::EquipmentContainer& equipments, Data::SkillContainer& skills)
{
    for (const auto& item : equipments.Gets()) {
        if (item) item->Initialize(owner);
    }
    for (const auto& skill : skills.GetAllSkills()) skill->Initialize(skill->GetEquipment(), owner);
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
}

void MapObjectGear::Load(Data::ISkillable* owner, Data::EquipmentContainer& equipments, Data::SkillContainer& skills)
{
    for (const auto& item : equipments.Gets()) {
        if (item) item->Load(owner);
    }
    for (const auto& skill : skills.GetAllSkills()) skill->Load(skill->GetEquipment(), owner);
}

} // namespace Cindral::Dungeon::Entities
