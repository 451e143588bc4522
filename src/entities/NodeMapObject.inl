#pragma once

// Member definitions of NodeMapObject; include where Self, Record and Entity are complete, then
// instantiate the kind's base explicitly.

#include "entities/NodeMapObject.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Entities {

template <class Self, class Record, class Entity>
NodeMapObject<Self, Record, Entity>::NodeMapObject() : data(std::make_shared<Record>())
{
}

template <class Self, class Record, class Entity>
NodeMapObject<Self, Record, Entity>::~NodeMapObject() = default;

template <class Self, class Record, class Entity>
std::shared_ptr<Saves::ISavedInjectable> NodeMapObject<Self, Record, Entity>::Data() const
{
    return data;
}

template <class Self, class Record, class Entity>
void NodeMapObject<Self, Record, Entity>::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<Record>(std::move(value));
}

template <class Self, class Record, class Entity>
void NodeMapObject<Self, Record, Entity>::Setup(Entity* entity)
{
    if (!data) throw std::logic_error(std::string(Self::nodeName) + ": no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
    if constexpr (requires { data->owner; }) data->owner = static_cast<Self*>(this);
}

template <class Self, class Record, class Entity>
IEntity* NodeMapObject<Self, Record, Entity>::GetEntity() const
{
    return data ? data->entity : nullptr;
}

} // namespace Cindral::Dungeon::Entities
