#include "entities/NodeVexilOrrivaxFireballStatic.h"

#include "actions/ActionNodeVexilOrrivaxFireballStaticDisintegrate.h"
#include "actions/ActionNodeVexilOrrivaxFireballStaticKilled.h"
#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilOrrivaxFireballStaticModel.h"
#include "entities/Player.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivaxFireballStatic.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize.h"

#include <limits>
#include <stdexcept>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticData, VexilOrrivaxFireballStatic>;

using Interactive::Tasks::TaskINodeInteractiveVexilOrrivaxFireballStaticExecute;

NodeVexilOrrivaxFireballStatic::NodeVexilOrrivaxFireballStatic()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>()),
      fmodAttachable(this)
{
}

NodeVexilOrrivaxFireballStatic::~NodeVexilOrrivaxFireballStatic() = default;

std::string NodeVexilOrrivaxFireballStatic::Describe() const
{
    const auto* object = GetGameObject();
    return "Static fireball " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

NodeVexilOrrivaxFireballStaticData& NodeVexilOrrivaxFireballStatic::Record() const
{
    if (!data) throw std::logic_error(Describe() + " has no data record");
    return *data;
}

void NodeVexilOrrivaxFireballStatic::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

void NodeVexilOrrivaxFireballStatic::Prepare()
{
    model = GetGameObject()->GetComponentInChildren<NodeVexilOrrivaxFireballStaticModel>(true);
    orbdronePoints = GetGameObject()->GetComponentInChildren<NodeOrbdronePoints>(true);
    // Made in place: the steps already queued for the fireball hold this wrapper.
    if (!sfxPresenceEvent->Create(PRESENCE_EVENT, &fmodAttachable)) {
        Brasswick::Engine::Log::Warning(Describe() + ": its presence sound '" + PRESENCE_EVENT +
                                        "' cannot be made; it stays silent");
    }
}

void NodeVexilOrrivaxFireballStatic::Initialize()
{
    if (!data || !data->isSetuped) {
        Brasswick::Engine::GameObject* object = GetGameObject();
        NodeVexilOrrivaxFireballStaticModel* kept = model.Get();
        NodeUtils::RemoveNode(kept ? kept->GetGameObject() : nullptr, object, object->Parent());
        return;
    }
    RefreshSearch();
    NodeUtils::AddHitPoints(this, GetGameObject());
    data->Init(this);
    sfxPresenceEvent->Start(PRESENCE_START_FADE);
}

void NodeVexilOrrivaxFireballStatic::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeLumivellables.Add(this);
}

void NodeVexilOrrivaxFireballStatic::Despawn()
{
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeVexilOrrivaxFireballStatic::OnDestroy()
{
    Despawn();
    sfxPresenceEvent->Stop(PRESENCE_STOP_FADE);
}

void NodeVexilOrrivaxFireballStatic::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value || KeepsHeldRecord(index, *value, Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilOrrivaxFireballStatic::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilOrrivaxFireballStatic>(this);
}

NodePlayer* NodeVexilOrrivaxFireballStatic::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

Data::AttributeModifierContainer& NodeVexilOrrivaxFireballStatic::GetAttributes() { return Record().attributes; }
Data::AttributeModifierContainer* NodeVexilOrrivaxFireballStatic::FindAttributes() { return data ? &data->attributes : nullptr; }
Data::BuffContainer& NodeVexilOrrivaxFireballStatic::GetBuffs() { return Record().buffs; }
Data::BuffContainer* NodeVexilOrrivaxFireballStatic::FindBuffs() { return data ? &data->buffs : nullptr; }
Data::SkillContainer& NodeVexilOrrivaxFireballStatic::GetSkills() { return Record().skills; }
Data::SkillContainer* NodeVexilOrrivaxFireballStatic::FindSkills() { return data ? &data->skills : nullptr; }
Data::EquipmentContainer& NodeVexilOrrivaxFireballStatic::GetEquipments() { return Record().equipments; }

std::vector<Brasswick::Engine::GameObject*> NodeVexilOrrivaxFireballStatic::GetSearchPoints() const
{
    std::vector<Brasswick::Engine::GameObject*> points;
    Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr;
    if (!renderer) return points;
    for (Brasswick::Engine::Transform* point : renderer->GetPoints("_SEARCH_")) {
        if (point && point->GetGameObject()) points.push_back(point->GetGameObject());
    }
    return points;
}

Brasswick::Engine::GameObject* NodeVexilOrrivaxFireballStatic::GetDefaultSearchPoint() const
{
    const auto points = GetSearchPoints();
    return points.empty() ? GetGameObject() : points.front();
}

std::string NodeVexilOrrivaxFireballStatic::GetName() const
{
    return data ? Boot::I2LocalizationManager::TranslateAndFormat(data->name, {}) : std::string();
}

EntityLife* NodeVexilOrrivaxFireballStatic::GetLife()
{
    return data ? &data->life : nullptr;
}

std::vector<Brasswick::Engine::GameObject*> NodeVexilOrrivaxFireballStatic::GetHitPoints() const
{
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

Brasswick::Engine::GameObject* NodeVexilOrrivaxFireballStatic::GetDefaultHitPoint() const
{
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilOrrivaxFireballStatic::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilOrrivaxFireballStaticKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilOrrivaxFireballStatic::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilOrrivaxFireballStaticDisintegrate>(this);
}

bool NodeVexilOrrivaxFireballStatic::IsInteractiveActive() const
{
    return data && !data->interactiveIsDisable && data->isAwake;
}

bool NodeVexilOrrivaxFireballStatic::GetDisable() const { return Record().interactiveIsDisable; }
void NodeVexilOrrivaxFireballStatic::SetDisable(bool value) { Record().interactiveIsDisable = value; }

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilOrrivaxFireballStatic::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilOrrivaxFireballStatic::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveVexilOrrivaxFireballStaticExecute>(this);
}

std::function<bool(INodeInteractive*)> NodeVexilOrrivaxFireballStatic::CanExecute() const
{
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveVexilOrrivaxFireballStaticExecute::CanExecute;
    return shared;
}

bool NodeVexilOrrivaxFireballStatic::GetHasAutoExecuteWhenAwakeGaugeIncreased() const
{
    return Record().hasAutoExecuteWhenAwakeGaugeIncreased;
}
void NodeVexilOrrivaxFireballStatic::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value)
{
    Record().hasAutoExecuteWhenAwakeGaugeIncreased = value;
}
bool NodeVexilOrrivaxFireballStatic::GetHasAutoExecuteWhenEnterRoom() const { return Record().hasAutoExecuteWhenEnterRoom; }
void NodeVexilOrrivaxFireballStatic::SetHasAutoExecuteWhenEnterRoom(bool value) { Record().hasAutoExecuteWhenEnterRoom = value; }
int NodeVexilOrrivaxFireballStatic::GetNbFullTurnSinceAwake() const { return Record().currentNbFullTurnUntilAwake; }
void NodeVexilOrrivaxFireballStatic::SetNbFullTurnSinceAwake(int value) { Record().currentNbFullTurnUntilAwake = value; }
int NodeVexilOrrivaxFireballStatic::GetMaxExecution() const { return std::numeric_limits<int>::max(); }
int NodeVexilOrrivaxFireballStatic::GetCurrentExecution() const { return Record().currentExecution; }
void NodeVexilOrrivaxFireballStatic::IncreaseCurrentExecution() { ++Record().currentExecution; }

bool NodeVexilOrrivaxFireballStatic::IsAwake() const { return data && data->isAwake; }
void NodeVexilOrrivaxFireballStatic::SetAwake(bool value) { Record().isAwake = value; }
Exploration::AWAKE_LEVEL NodeVexilOrrivaxFireballStatic::GetAwakeLevel() const
{
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

Brasswick::Engine::GameObject* NodeVexilOrrivaxFireballStatic::GetContainer() const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeVexilOrrivaxFireballStatic::GetOffset(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeVexilOrrivaxFireballStatic::GetLookAtTarget(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
