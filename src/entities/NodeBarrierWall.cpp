#include "entities/NodeBarrierWall.h"

#include "entities/BarrierLaser.h"
#include "entities/BarrierWall.h"
#include "entities/Node.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeBarrierWallFence.h"
#include "entities/NodeMapObject.inl"
#include "entities/Player.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/FmodExtensions.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskLoadDataNodeBarrierWall.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallEnable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallExecute.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallInitialize.h"

#include <limits>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeBarrierWall, NodeBarrierWallData, BarrierWall>;

using Interactive::Tasks::TaskINodeInteractiveBarrierWallExecute;

namespace {

Brasswick::Engine::GameObject* Part(const Brasswick::Engine::GameObject& owner, const std::string& path)
{
    return path.empty() ? nullptr : owner.FindChild(path);
}

} // namespace

NodeBarrierWall::NodeBarrierWall() = default;
NodeBarrierWall::~NodeBarrierWall() = default;

std::string NodeBarrierWall::Describe() const
{
    const auto* object = GetGameObject();
    return "Barrier wall " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

void NodeBarrierWall::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    objectColliderPath = fields.GetString("objectCollider", objectColliderPath);
    rightFencePath = fields.GetString("rightFence", rightFencePath);
    leftFencePath = fields.GetString("leftFence", leftFencePath);
    containerLaserPath = fields.GetString("containerLaser", containerLaserPath);
    wallObstaclePath = fields.GetString("wallObstacle", wallObstaclePath);
    data->isEnable = fields.GetBool("isEnable", data->isEnable);
    data->autoExecute = fields.GetBool("autoExecute", data->autoExecute);
}

void NodeBarrierWall::Setup(BarrierWall* entity)
{
    NodeMapObject::Setup(entity);
    data->node = this;
}

void NodeBarrierWall::Prepare()
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    model = owner.GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    auto fence = [&](const std::string& path) -> NodeBarrierWallFence* {
        Brasswick::Engine::GameObject* found = Part(owner, path);
        return found ? found->GetComponent<NodeBarrierWallFence>() : nullptr;
    };
    leftFence = fence(leftFencePath);
    rightFence = fence(rightFencePath);
    containerLaser = Part(owner, containerLaserPath);
    wallObstacle = Part(owner, wallObstaclePath);
    objectCollider = Part(owner, objectColliderPath);
    if (Brasswick::Engine::GameObject* laser = containerLaser.Get()) {
        laser->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    }
    if (Brasswick::Engine::GameObject* wall = wallObstacle.Get()) wall->SetActive(false);
    std::string missing = BarrierLaser::MissingParts(leftFence.Get(), rightFence.Get(), containerLaser.Get());
    if (!wallObstacle.Get()) missing += (missing.empty() ? "" : ", ") + std::string("no wall obstacle");
    if (!missing.empty()) {
        Brasswick::Engine::Log::Warning(Describe() + ": " + missing + "; those parts are not shown, its cells still close");
    }
}

void NodeBarrierWall::Initialize()
{
    RefreshSearch();
    if (data) data->Init(this);
}

void NodeBarrierWall::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::NodeBarrierWalls.Add(this);
}

void NodeBarrierWall::Despawn()
{
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::NodeBarrierWalls.Remove(this);
    NodeAttachment::Despawn();
}

void NodeBarrierWall::Enable()
{
    BarrierLaser::Stretch(containerLaser.Get(), 1.0f);
    if (Brasswick::Engine::GameObject* wall = wallObstacle.Get()) wall->SetActive(true);
    BarrierLaser::SwitchFences(leftFence.Get(), rightFence.Get(), true);
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), START_EVENT);
}

void NodeBarrierWall::Disable()
{
    BarrierLaser::Stretch(containerLaser.Get(), 0.0f);
    if (Brasswick::Engine::GameObject* wall = wallObstacle.Get()) wall->SetActive(false);
    BarrierLaser::SwitchFences(leftFence.Get(), rightFence.Get(), false);
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), STOP_EVENT);
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeBarrierWall::GetLoadTaskPostAScan()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeBarrierWall>(this);
}

NodePlayer* NodeBarrierWall::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

bool NodeBarrierWall::IsActive() const { return data && !data->interactiveIsDisable && data->isAwake; }
bool NodeBarrierWall::GetDisable() const { return data && data->interactiveIsDisable; }
void NodeBarrierWall::SetDisable(bool value)
{
    if (data) data->interactiveIsDisable = value;
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskLaunchPostAScan()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveBarrierWallExecute>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallEnable>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrierWall::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierWallDisable>();
}

std::function<bool(INodeInteractive*)> NodeBarrierWall::CanExecute() const
{
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveBarrierWallExecute::CanExecute;
    return shared;
}

bool NodeBarrierWall::GetHasAutoExecuteWhenAwakeGaugeIncreased() const
{
    return data && data->hasAutoExecuteWhenAwakeGaugeIncreased;
}
void NodeBarrierWall::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value)
{
    if (data) data->hasAutoExecuteWhenAwakeGaugeIncreased = value;
}
bool NodeBarrierWall::AutoExecuteWhenEnterRoom() const { return data && data->autoExecute; }
bool NodeBarrierWall::GetHasAutoExecuteWhenEnterRoom() const { return data && data->hasAutoExecuteWhenEnterRoom; }
void NodeBarrierWall::SetHasAutoExecuteWhenEnterRoom(bool value)
{
    if (data) data->hasAutoExecuteWhenEnterRoom = value;
}
int NodeBarrierWall::GetNbFullTurnSinceAwake() const { return data ? data->currentNbFullTurnUntilAwake : 0; }
void NodeBarrierWall::SetNbFullTurnSinceAwake(int value)
{
    if (data) data->currentNbFullTurnUntilAwake = value;
}
int NodeBarrierWall::GetMaxExecution() const { return std::numeric_limits<int>::max(); }
int NodeBarrierWall::GetCurrentExecution() const { return data ? data->currentExecution : 0; }
void NodeBarrierWall::IncreaseCurrentExecution()
{
    if (data) ++data->currentExecution;
}

bool NodeBarrierWall::IsAwake() const { return data && data->isAwake; }
void NodeBarrierWall::SetAwake(bool value)
{
    if (data) data->isAwake = value;
}
Exploration::AWAKE_LEVEL NodeBarrierWall::GetAwakeLevel() const
{
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

} // namespace Cindral::Dungeon::Entities
