#include "entities/NodeBarrier.h"

#include "entities/Barrier.h"
#include "entities/BarrierLaser.h"
#include "entities/Node.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierFence.h"
#include "entities/NodeMapObject.inl"
#include "entities/Player.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/FmodEventInstance.h"
#include "framework/sound/FmodExtensions.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskLoadDataNodeBarrier.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierEnable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierExecute.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierInitialize.h"

#include <limits>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeBarrier, NodeBarrierData, Barrier>;

using Interactive::Tasks::TaskINodeInteractiveBarrierExecute;

namespace {

Brasswick::Engine::GameObject* Part(const Brasswick::Engine::GameObject& owner, const std::string& path)
{
    return path.empty() ? nullptr : owner.FindChild(path);
}

} // namespace

NodeBarrier::NodeBarrier()
    : sfxLoop1(std::make_unique<Brasswick::Sound::FmodEventInstance>()),
      sfxLoop2(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
}

NodeBarrier::~NodeBarrier() = default;

std::string NodeBarrier::Describe() const
{
    const auto* object = GetGameObject();
    return "Barrier " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

void NodeBarrier::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    objectColliderPath = fields.GetString("objectCollider", objectColliderPath);
    rightFencePath = fields.GetString("rightFence", rightFencePath);
    leftFencePath = fields.GetString("leftFence", leftFencePath);
    containerLaserPath = fields.GetString("containerLaser", containerLaserPath);
    data->isEnable = fields.GetBool("isEnable", data->isEnable);
    data->autoExecute = fields.GetBool("autoExecute", data->autoExecute);
}

void NodeBarrier::Setup(Barrier* entity)
{
    NodeMapObject::Setup(entity);
    data->node = this;
}

void NodeBarrier::Prepare()
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    model = owner.GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    auto fence = [&](const std::string& path) -> NodeBarrierFence* {
        Brasswick::Engine::GameObject* found = Part(owner, path);
        return found ? found->GetComponent<NodeBarrierFence>() : nullptr;
    };
    leftFence = fence(leftFencePath);
    rightFence = fence(rightFencePath);
    containerLaser = Part(owner, containerLaserPath);
    objectCollider = Part(owner, objectColliderPath);
    if (Brasswick::Engine::GameObject* laser = containerLaser.Get()) {
        laser->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    }
    if (const std::string missing = BarrierLaser::MissingParts(leftFence.Get(), rightFence.Get(), containerLaser.Get());
        !missing.empty()) {
        Brasswick::Engine::Log::Warning(Describe() + ": " + missing + "; those parts are not shown, its cells still close");
    }
    // Not attached: each loop stays where the barrier stands.
    const glm::vec3 at = GetTransform()->Position();
    for (auto* loop : {sfxLoop1.get(), sfxLoop2.get()}) {
        const char* path = loop == sfxLoop1.get() ? LOOP_1_EVENT : LOOP_2_EVENT;
        if (loop->Create(path)) {
            loop->SetPosition(at);
        } else {
            Brasswick::Engine::Log::Warning(Describe() + ": its loop sound '" + path + "' cannot be made; it stays silent");
        }
    }
}

void NodeBarrier::Initialize()
{
    RefreshSearch();
    if (data) data->Init(this);
}

void NodeBarrier::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::NodeBarriers.Add(this);
}

void NodeBarrier::Despawn()
{
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::NodeBarriers.Remove(this);
    NodeAttachment::Despawn();
}

void NodeBarrier::OnDestroy()
{
    Despawn();
    sfxLoop1->Stop(kLoopFadeOut);
    sfxLoop2->Stop(kLoopFadeOut);
}

void NodeBarrier::Enable()
{
    BarrierLaser::Stretch(containerLaser.Get(), 1.0f);
    BarrierLaser::SwitchFences(leftFence.Get(), rightFence.Get(), true);
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), START_EVENT);
    if (sfxLoop1->IsValid() && sfxLoopIndex == 0) {
        sfxLoopIndex = 1;
        sfxLoop1->Start(kLoopFadeIn);
    } else if (sfxLoop2->IsValid() && sfxLoopIndex == 1) {
        sfxLoopIndex = 0;
        sfxLoop2->Start(kLoopFadeIn);
    }
}

void NodeBarrier::Disable()
{
    BarrierLaser::Stretch(containerLaser.Get(), 0.0f);
    BarrierLaser::SwitchFences(leftFence.Get(), rightFence.Get(), false);
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), STOP_EVENT);
    sfxLoop1->Stop(kLoopFadeOut);
    sfxLoop2->Stop(kLoopFadeOut);
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeBarrier::GetLoadTaskPostAScan()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeBarrier>(this);
}

NodePlayer* NodeBarrier::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

bool NodeBarrier::IsActive() const { return data && !data->interactiveIsDisable && data->isAwake; }
bool NodeBarrier::GetDisable() const { return data && data->interactiveIsDisable; }
void NodeBarrier::SetDisable(bool value)
{
    if (data) data->interactiveIsDisable = value;
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskLaunchPostAScan()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveBarrierExecute>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierEnable>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierDisable>();
}

std::function<bool(INodeInteractive*)> NodeBarrier::CanExecute() const
{
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveBarrierExecute::CanExecute;
    return shared;
}

bool NodeBarrier::GetHasAutoExecuteWhenAwakeGaugeIncreased() const
{
    return data && data->hasAutoExecuteWhenAwakeGaugeIncreased;
}
void NodeBarrier::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value)
{
    if (data) data->hasAutoExecuteWhenAwakeGaugeIncreased = value;
}
bool NodeBarrier::AutoExecuteWhenEnterRoom() const { return data && data->autoExecute; }
bool NodeBarrier::GetHasAutoExecuteWhenEnterRoom() const { return data && data->hasAutoExecuteWhenEnterRoom; }
void NodeBarrier::SetHasAutoExecuteWhenEnterRoom(bool value)
{
    if (data) data->hasAutoExecuteWhenEnterRoom = value;
}
int NodeBarrier::GetNbFullTurnSinceAwake() const { return data ? data->currentNbFullTurnUntilAwake : 0; }
void NodeBarrier::SetNbFullTurnSinceAwake(int value)
{
    if (data) data->currentNbFullTurnUntilAwake = value;
}
int NodeBarrier::GetAutoExecuteEveryXTurn() const { return data && data->autoExecute ? 1 : -1; }
int NodeBarrier::GetMaxExecution() const { return std::numeric_limits<int>::max(); }
int NodeBarrier::GetCurrentExecution() const { return data ? data->currentExecution : 0; }
void NodeBarrier::IncreaseCurrentExecution()
{
    if (data) ++data->currentExecution;
}

bool NodeBarrier::IsAwake() const { return data && data->isAwake; }
void NodeBarrier::SetAwake(bool value)
{
    if (data) data->isAwake = value;
}
Exploration::AWAKE_LEVEL NodeBarrier::GetAwakeLevel() const
{
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

} // namespace Cindral::Dungeon::Entities
