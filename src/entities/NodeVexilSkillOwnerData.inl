#pragma once

// Member definitions of NodeVexilSkillOwnerData; include where Node and Entity are complete,
// then instantiate the kind's base explicitly.

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/NodeVexilSkillOwnerData.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

template <class Node, class Entity>
void NodeVexilSkillOwnerData<Node, Entity>::Setup(Entity* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    attributes = Data::AttributeModifierContainer();
    equipments = Data::EquipmentContainer();
    skills = Data::SkillContainer();
    awakeLevel = value->awakeLevel;
    isSetuped = true;
}

template <class Node, class Entity>
void NodeVexilSkillOwnerData<Node, Entity>::Init(Node* owner)
{
    node = owner;
    attributes.CacheData();
    for (const auto& item : equipments.Gets()) {
        if (item) item->Initialize(owner);
    }
}

template <class Node, class Entity>
void NodeVexilSkillOwnerData<Node, Entity>::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilSkillOwnerData*>(old);
    auto* to = dynamic_cast<NodeVexilSkillOwnerData*>(loaded);
    if (!from || !to) return;
    to->node = from->node;
    to->entity = from->entity;
    for (const auto& item : to->equipments.Gets()) {
        if (item) item->Load(to->node);
    }
    for (const auto& skill : to->skills.GetAllSkills()) skill->Load(skill->GetEquipment(), to->node);
}

template <class Node, class Entity>
void NodeVexilSkillOwnerData<Node, Entity>::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isAwake", isAwake);
    archive.Field("awakeLevel", awakeLevel);
    archive.Field("skills", skills);
    archive.Field("equipments", equipments);
    archive.Field("attributes", attributes);
    archive.Field("buffs", buffs);
    archive.Field("isSetuped", isSetuped);
}

} // namespace Cindral::Dungeon::Entities
