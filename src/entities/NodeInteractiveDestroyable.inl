#pragma once

// Member definitions of NodeInteractiveDestroyable; include where Self, Record, Entity and Model
// are complete, then instantiate the kind's base explicitly.

#include "entities/NodeInteractiveDestroyable.h"
#include "entities/NodeSkilledMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeUtils.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <limits>
#include <string>

namespace Cindral::Dungeon::Entities {

template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::Prepare()
{
    model = this->GetGameObject()->template GetComponentInChildren<Model>(true);
    orbdronePoints = this->GetGameObject()->template GetComponentInChildren<NodeOrbdronePoints>(true);
}

template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::Initialize()
{
    if (!this->data || !this->data->isSetuped) {
        Brasswick::Engine::GameObject* object = this->GetGameObject();
        Model* kept = model.Get();
        NodeUtils::RemoveNode(kept ? kept->GetGameObject() : nullptr, object, object->Parent());
        return;
    }
    RefreshSearch();
    Self* self = static_cast<Self*>(this);
    NodeUtils::AddHitPoints(self, this->GetGameObject());
    this->data->Init(self);
    OnInitialized();
}

template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeLumivellables.Add(this);
}

template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::Despawn()
{
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    NodeAttachment::Despawn();
}

template <class Self, class Record, class Entity, class Model>
Brasswick::Engine::GameObject* NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetPoint(const std::string& name) const
{
    Brasswick::Rendering::NodeRenderer3D* renderer = this->FindNode() ? this->GetNodeRenderer() : nullptr;
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(name) : nullptr;
    return point ? point->GetGameObject() : nullptr;
}

template <class Self, class Record, class Entity, class Model>
std::string NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetName() const
{
    return this->data ? Boot::I2LocalizationManager::TranslateAndFormat(this->data->name, {}) : std::string();
}

template <class Self, class Record, class Entity, class Model>
EntityLife* NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetLife()
{
    return this->data ? &this->data->life : nullptr;
}

template <class Self, class Record, class Entity, class Model>
std::vector<Brasswick::Engine::GameObject*> NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetHitPoints() const
{
    return this->FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

template <class Self, class Record, class Entity, class Model>
Brasswick::Engine::GameObject* NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetDefaultHitPoint() const
{
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

template <class Self, class Record, class Entity, class Model>
bool NodeInteractiveDestroyable<Self, Record, Entity, Model>::IsInteractiveActive() const
{
    return this->data && !this->data->interactiveIsDisable && this->data->isAwake;
}

template <class Self, class Record, class Entity, class Model>
bool NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetDisable() const
{
    return this->Required().interactiveIsDisable;
}
template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::SetDisable(bool value)
{
    this->Required().interactiveIsDisable = value;
}

template <class Self, class Record, class Entity, class Model>
bool NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetHasAutoExecuteWhenAwakeGaugeIncreased() const
{
    return this->Required().hasAutoExecuteWhenAwakeGaugeIncreased;
}
template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value)
{
    this->Required().hasAutoExecuteWhenAwakeGaugeIncreased = value;
}
template <class Self, class Record, class Entity, class Model>
bool NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetHasAutoExecuteWhenEnterRoom() const
{
    return this->Required().hasAutoExecuteWhenEnterRoom;
}
template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::SetHasAutoExecuteWhenEnterRoom(bool value)
{
    this->Required().hasAutoExecuteWhenEnterRoom = value;
}
template <class Self, class Record, class Entity, class Model>
int NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetNbFullTurnSinceAwake() const
{
    return this->Required().currentNbFullTurnUntilAwake;
}
template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::SetNbFullTurnSinceAwake(int value)
{
    this->Required().currentNbFullTurnUntilAwake = value;
}
template <class Self, class Record, class Entity, class Model>
int NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetMaxExecution() const
{
    return std::numeric_limits<int>::max();
}
template <class Self, class Record, class Entity, class Model>
int NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetCurrentExecution() const
{
    return this->Required().currentExecution;
}
template <class Self, class Record, class Entity, class Model>
void NodeInteractiveDestroyable<Self, Record, Entity, Model>::IncreaseCurrentExecution()
{
    ++this->Required().currentExecution;
}

template <class Self, class Record, class Entity, class Model>
Brasswick::Engine::GameObject* NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetContainer() const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetGameObject() : nullptr;
}

template <class Self, class Record, class Entity, class Model>
glm::vec3 NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetOffset(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

template <class Self, class Record, class Entity, class Model>
Brasswick::Engine::GameObject* NodeInteractiveDestroyable<Self, Record, Entity, Model>::GetLookAtTarget(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
