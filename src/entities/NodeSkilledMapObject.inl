#pragma once

// Member definitions of NodeSkilledMapObject; include where Self, Record and Entity are complete,
// then instantiate the kind's base explicitly.

#include "entities/NodeMapObject.inl"
#include "entities/NodeSkilledMapObject.h"
#include "entities/Player.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"

#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

template <class Self, class Record, class Entity>
std::string NodeSkilledMapObject<Self, Record, Entity>::Describe() const
{
    const auto* object = this->GetGameObject();
    return std::string(Self::kindName) + " " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

template <class Self, class Record, class Entity>
Record& NodeSkilledMapObject<Self, Record, Entity>::Required() const
{
    if (!this->data) throw std::logic_error(Describe() + " has no data record");
    return *this->data;
}

template <class Self, class Record, class Entity>
void NodeSkilledMapObject<Self, Record, Entity>::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject<Self, Record, Entity>::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

template <class Self, class Record, class Entity>
void NodeSkilledMapObject<Self, Record, Entity>::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value || this->KeepsHeldRecord(index, *value, Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
}

template <class Self, class Record, class Entity>
NodePlayer* NodeSkilledMapObject<Self, Record, Entity>::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

template <class Self, class Record, class Entity>
Data::AttributeModifierContainer& NodeSkilledMapObject<Self, Record, Entity>::GetAttributes()
{
    return Required().attributes;
}
template <class Self, class Record, class Entity>
Data::AttributeModifierContainer* NodeSkilledMapObject<Self, Record, Entity>::FindAttributes()
{
    return this->data ? &this->data->attributes : nullptr;
}
template <class Self, class Record, class Entity>
Data::BuffContainer& NodeSkilledMapObject<Self, Record, Entity>::GetBuffs()
{
    return Required().buffs;
}
template <class Self, class Record, class Entity>
Data::BuffContainer* NodeSkilledMapObject<Self, Record, Entity>::FindBuffs()
{
    return this->data ? &this->data->buffs : nullptr;
}
template <class Self, class Record, class Entity>
Data::SkillContainer& NodeSkilledMapObject<Self, Record, Entity>::GetSkills()
{
    return Required().skills;
}
template <class Self, class Record, class Entity>
Data::SkillContainer* NodeSkilledMapObject<Self, Record, Entity>::FindSkills()
{
    return this->data ? &this->data->skills : nullptr;
}
template <class Self, class Record, class Entity>
Data::EquipmentContainer& NodeSkilledMapObject<Self, Record, Entity>::GetEquipments()
{
    return Required().equipments;
}

template <class Self, class Record, class Entity>
std::vector<Brasswick::Engine::GameObject*> NodeSkilledMapObject<Self, Record, Entity>::GetSearchPoints() const
{
    std::vector<Brasswick::Engine::GameObject*> points;
    Brasswick::Rendering::NodeRenderer3D* renderer = this->FindNode() ? this->GetNodeRenderer() : nullptr;
    if (!renderer) return points;
    for (Brasswick::Engine::Transform* point : renderer->GetPoints("_SEARCH_")) {
        if (point && point->GetGameObject()) points.push_back(point->GetGameObject());
    }
    return points;
}

template <class Self, class Record, class Entity>
Brasswick::Engine::GameObject* NodeSkilledMapObject<Self, Record, Entity>::GetDefaultSearchPoint() const
{
    const auto points = GetSearchPoints();
    return points.empty() ? this->GetGameObject() : points.front();
}

template <class Self, class Record, class Entity>
bool NodeSkilledMapObject<Self, Record, Entity>::IsAwake() const
{
    return this->data && this->data->isAwake;
}
template <class Self, class Record, class Entity>
void NodeSkilledMapObject<Self, Record, Entity>::SetAwake(bool value)
{
    Required().isAwake = value;
}
template <class Self, class Record, class Entity>
Exploration::AWAKE_LEVEL NodeSkilledMapObject<Self, Record, Entity>::GetAwakeLevel() const
{
    return this->data ? this->data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

} // namespace Cindral::Dungeon::Entities
