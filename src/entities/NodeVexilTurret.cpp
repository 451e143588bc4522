#include "entities/NodeVexilTurret.h"

#include "actions/ActionNodeVexilTurretDisintegrate.h"
#include "actions/ActionNodeVexilTurretKilled.h"
#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilTurretData.h"
#include "entities/NodeVexilTurretModel.h"
#include "entities/Player.h"
#include "entities/VexilTurret.h"
#include "entities/NodeControllableData.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretDisable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretEnable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretInitialize.h"

#include <limits>
#include <stdexcept>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilTurret, NodeVexilTurretData, VexilTurret>;

using Interactive::Tasks::TaskINodeInteractiveVexilTurretExecute;

NodeVexilTurret::NodeVexilTurret() = default;
NodeVexilTurret::~NodeVexilTurret() = default;

std::string NodeVexilTurret::Describe() const
{
    const auto* object = GetGameObject();
    return "Turret " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

NodeVexilTurretData& NodeVexilTurret::Record() const
{
    if (!data) throw std::logic_error(Describe() + " has no data record");
    return *data;
}

void NodeVexilTurret::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    behaviourTree = fields.GetString("behaviourTree", behaviourTree);
}

void NodeVexilTurret::Prepare()
{
    model = GetGameObject()->GetComponentInChildren<NodeVexilTurretModel>(true);
    orbdronePoints = GetGameObject()->GetComponentInChildren<NodeOrbdronePoints>(true);
    if (!behaviourTree.empty()) {
        auto* tree = GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
        auto asset = tree ? NodeControllableData::FindBehaviourTree(behaviourTree) : nullptr;
        if (tree && asset) {
            tree->SetExternalBehaviour(asset->Instantiate());
            tree->Initialize();
        } else if (tree) {
            Brasswick::Engine::Log::Error(Describe() + ": behaviourTree: no behaviour tree '" + behaviourTree + "'");
        }
    }
}

void NodeVexilTurret::Initialize()
{
    if (!data || !data->isSetuped) {
        Brasswick::Engine::GameObject* object = GetGameObject();
        NodeVexilTurretModel* kept = model.Get();
        NodeUtils::RemoveNode(kept ? kept->GetGameObject() : nullptr, object, object->Parent());
        return;
    }
    RefreshSearch();
    NodeUtils::AddHitPoints(this, GetGameObject());
    data->Init(this);
}

void NodeVexilTurret::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeLumivellables.Add(this);
}

void NodeVexilTurret::Despawn()
{
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeVexilTurret::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value || KeepsHeldRecord(index, *value, Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
}

Brasswick::Engine::GameObject* NodeVexilTurret::GetPoint(const std::string& name) const
{
    Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr;
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(name) : nullptr;
    return point ? point->GetGameObject() : nullptr;
}

NodePlayer* NodeVexilTurret::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

Data::AttributeModifierContainer& NodeVexilTurret::GetAttributes() { return Record().attributes; }
Data::AttributeModifierContainer* NodeVexilTurret::FindAttributes() { return data ? &data->attributes : nullptr; }
Data::BuffContainer& NodeVexilTurret::GetBuffs() { return Record().buffs; }
Data::BuffContainer* NodeVexilTurret::FindBuffs() { return data ? &data->buffs : nullptr; }
Data::SkillContainer& NodeVexilTurret::GetSkills() { return Record().skills; }
Data::SkillContainer* NodeVexilTurret::FindSkills() { return data ? &data->skills : nullptr; }
Data::EquipmentContainer& NodeVexilTurret::GetEquipments() { return Record().equipments; }

std::vector<Brasswick::Engine::GameObject*> NodeVexilTurret::GetSearchPoints() const
{
    std::vector<Brasswick::Engine::GameObject*> points;
    Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr;
    if (!renderer) return points;
    for (Brasswick::Engine::Transform* point : renderer->GetPoints("_SEARCH_")) {
        if (point && point->GetGameObject()) points.push_back(point->GetGameObject());
    }
    return points;
}

Brasswick::Engine::GameObject* NodeVexilTurret::GetDefaultSearchPoint() const
{
    const auto points = GetSearchPoints();
    return points.empty() ? GetGameObject() : points.front();
}

std::string NodeVexilTurret::GetName() const
{
    return data ? Boot::I2LocalizationManager::TranslateAndFormat(data->name, {}) : std::string();
}

EntityLife* NodeVexilTurret::GetLife()
{
    return data ? &data->life : nullptr;
}

std::vector<Brasswick::Engine::GameObject*> NodeVexilTurret::GetHitPoints() const
{
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

Brasswick::Engine::GameObject* NodeVexilTurret::GetDefaultHitPoint() const
{
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilTurret::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilTurretKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilTurret::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilTurretDisintegrate>(this);
}

bool NodeVexilTurret::IsInteractiveActive() const
{
    return data && !data->interactiveIsDisable && data->isAwake;
}

bool NodeVexilTurret::GetDisable() const { return Record().interactiveIsDisable; }
void NodeVexilTurret::SetDisable(bool value) { Record().interactiveIsDisable = value; }

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretInitialize>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveVexilTurretExecute>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretEnable>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurret::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretDisable>(this);
}

std::function<bool(INodeInteractive*)> NodeVexilTurret::CanExecute() const
{
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveVexilTurretExecute::CanExecute;
    return shared;
}

bool NodeVexilTurret::GetHasAutoExecuteWhenAwakeGaugeIncreased() const { return Record().hasAutoExecuteWhenAwakeGaugeIncreased; }
void NodeVexilTurret::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) { Record().hasAutoExecuteWhenAwakeGaugeIncreased = value; }
bool NodeVexilTurret::GetHasAutoExecuteWhenEnterRoom() const { return Record().hasAutoExecuteWhenEnterRoom; }
void NodeVexilTurret::SetHasAutoExecuteWhenEnterRoom(bool value) { Record().hasAutoExecuteWhenEnterRoom = value; }
int NodeVexilTurret::GetNbFullTurnSinceAwake() const { return Record().currentNbFullTurnUntilAwake; }
void NodeVexilTurret::SetNbFullTurnSinceAwake(int value) { Record().currentNbFullTurnUntilAwake = value; }
int NodeVexilTurret::GetMaxExecution() const { return std::numeric_limits<int>::max(); }
int NodeVexilTurret::GetCurrentExecution() const { return Record().currentExecution; }
void NodeVexilTurret::IncreaseCurrentExecution() { ++Record().currentExecution; }

bool NodeVexilTurret::IsAwake() const { return data && data->isAwake; }
void NodeVexilTurret::SetAwake(bool value) { Record().isAwake = value; }
Exploration::AWAKE_LEVEL NodeVexilTurret::GetAwakeLevel() const
{
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

Brasswick::Engine::GameObject* NodeVexilTurret::GetContainer() const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeVexilTurret::GetOffset(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeVexilTurret::GetLookAtTarget(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
