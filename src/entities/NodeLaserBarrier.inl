#pragma once

// Member definitions of NodeLaserBarrier; include where Self, Record, Entity and Fence are
// complete, then instantiate the kind's base explicitly.

#include "entities/BarrierLaser.h"
#include "entities/NodeLaserBarrier.h"
#include "entities/NodeMapObject.inl"
#include "entities/Player.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/FmodExtensions.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"

#include <limits>
#include <string>

namespace Cindral::Dungeon::Entities {

template <class Self, class Record, class Entity, class Fence>
std::string NodeLaserBarrier<Self, Record, Entity, Fence>::Describe() const
{
    const auto* object = this->GetGameObject();
    return std::string(Self::kindName) + " " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject<Self, Record, Entity>::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    objectColliderPath = fields.GetString("objectCollider", objectColliderPath);
    rightFencePath = fields.GetString("rightFence", rightFencePath);
    leftFencePath = fields.GetString("leftFence", leftFencePath);
    containerLaserPath = fields.GetString("containerLaser", containerLaserPath);
    this->data->isEnable = fields.GetBool("isEnable", this->data->isEnable);
    this->data->autoExecute = fields.GetBool("autoExecute", this->data->autoExecute);
}

template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::Setup(Entity* entity)
{
    NodeMapObject<Self, Record, Entity>::Setup(entity);
    this->data->node = static_cast<Self*>(this);
}

template <class Self, class Record, class Entity, class Fence>
std::string NodeLaserBarrier<Self, Record, Entity, Fence>::PrepareLaser()
{
    const Brasswick::Engine::GameObject& owner = *this->GetGameObject();
    auto part = [&](const std::string& path) { return path.empty() ? nullptr : owner.FindChild(path); };
    auto fence = [&](const std::string& path) -> Fence* {
        Brasswick::Engine::GameObject* found = part(path);
        return found ? found->template GetComponent<Fence>() : nullptr;
    };
    model = owner.template GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    leftFence = fence(leftFencePath);
    rightFence = fence(rightFencePath);
    containerLaser = part(containerLaserPath);
    objectCollider = part(objectColliderPath);
    if (Brasswick::Engine::GameObject* laser = containerLaser.Get()) {
        laser->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    }
    return BarrierLaser::MissingParts(leftFence.Get(), rightFence.Get(), containerLaser.Get());
}

template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::WarnMissingParts(const std::string& missing) const
{
    if (missing.empty()) return;
    Brasswick::Engine::Log::Warning(Describe() + ": " + missing + "; those parts are not shown, its cells still close");
}

template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::SwitchLaser(bool on)
{
    BarrierLaser::Stretch(containerLaser.Get(), on ? 1.0f : 0.0f);
    BarrierLaser::SwitchFences(leftFence.Get(), rightFence.Get(), on);
    Scene::FmodExtensions::SafePlayOneShotAttached(this->GetGameObject(), on ? Self::START_EVENT : Self::STOP_EVENT);
}

template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::Initialize()
{
    RefreshSearch();
    if (this->data) this->data->Init(static_cast<Self*>(this));
}

template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    JoinKindRegistry();
}

template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::Despawn()
{
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    LeaveKindRegistry();
    NodeAttachment::Despawn();
}

template <class Self, class Record, class Entity, class Fence>
NodePlayer* NodeLaserBarrier<Self, Record, Entity, Fence>::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

template <class Self, class Record, class Entity, class Fence>
bool NodeLaserBarrier<Self, Record, Entity, Fence>::IsActive() const
{
    return this->data && !this->data->interactiveIsDisable && this->data->isAwake;
}
template <class Self, class Record, class Entity, class Fence>
bool NodeLaserBarrier<Self, Record, Entity, Fence>::GetDisable() const
{
    return this->data && this->data->interactiveIsDisable;
}
template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::SetDisable(bool value)
{
    if (this->data) this->data->interactiveIsDisable = value;
}

template <class Self, class Record, class Entity, class Fence>
bool NodeLaserBarrier<Self, Record, Entity, Fence>::GetHasAutoExecuteWhenAwakeGaugeIncreased() const
{
    return this->data && this->data->hasAutoExecuteWhenAwakeGaugeIncreased;
}
template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value)
{
    if (this->data) this->data->hasAutoExecuteWhenAwakeGaugeIncreased = value;
}
template <class Self, class Record, class Entity, class Fence>
bool NodeLaserBarrier<Self, Record, Entity, Fence>::AutoExecuteWhenEnterRoom() const
{
    return this->data && this->data->autoExecute;
}
template <class Self, class Record, class Entity, class Fence>
bool NodeLaserBarrier<Self, Record, Entity, Fence>::GetHasAutoExecuteWhenEnterRoom() const
{
    return this->data && this->data->hasAutoExecuteWhenEnterRoom;
}
template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::SetHasAutoExecuteWhenEnterRoom(bool value)
{
    if (this->data) this->data->hasAutoExecuteWhenEnterRoom = value;
}
template <class Self, class Record, class Entity, class Fence>
int NodeLaserBarrier<Self, Record, Entity, Fence>::GetNbFullTurnSinceAwake() const
{
    return this->data ? this->data->currentNbFullTurnUntilAwake : 0;
}
template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::SetNbFullTurnSinceAwake(int value)
{
    if (this->data) this->data->currentNbFullTurnUntilAwake = value;
}
template <class Self, class Record, class Entity, class Fence>
int NodeLaserBarrier<Self, Record, Entity, Fence>::GetMaxExecution() const
{
    return std::numeric_limits<int>::max();
}
template <class Self, class Record, class Entity, class Fence>
int NodeLaserBarrier<Self, Record, Entity, Fence>::GetCurrentExecution() const
{
    return this->data ? this->data->currentExecution : 0;
}
template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::IncreaseCurrentExecution()
{
    if (this->data) ++this->data->currentExecution;
}

template <class Self, class Record, class Entity, class Fence>
bool NodeLaserBarrier<Self, Record, Entity, Fence>::IsAwake() const
{
    return this->data && this->data->isAwake;
}
template <class Self, class Record, class Entity, class Fence>
void NodeLaserBarrier<Self, Record, Entity, Fence>::SetAwake(bool value)
{
    if (this->data) this->data->isAwake = value;
}
template <class Self, class Record, class Entity, class Fence>
Exploration::AWAKE_LEVEL NodeLaserBarrier<Self, Record, Entity, Fence>::GetAwakeLevel() const
{
    return this->data ? this->data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

} // namespace Cindral::Dungeon::Entities
