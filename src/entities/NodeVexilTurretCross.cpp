#include "entities/NodeVexilTurretCross.h"

#include "actions/ActionNodeVexilTurretCrossDisintegrate.h"
#include "actions/ActionNodeVexilTurretCrossKilled.h"
#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "entities/Player.h"
#include "entities/VexilTurretCross.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossDisable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossEnable.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossInitialize.h"

#include <limits>
#include <stdexcept>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross>;

using Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossExecute;

NodeVexilTurretCross::NodeVexilTurretCross() = default;
NodeVexilTurretCross::~NodeVexilTurretCross() = default;

std::string NodeVexilTurretCross::Describe() const
{
    const auto* object = GetGameObject();
    return "Cross turret " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

NodeVexilTurretCrossData& NodeVexilTurretCross::Record() const
{
    if (!data) throw std::logic_error(Describe() + " has no data record");
    return *data;
}

void NodeVexilTurretCross::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    weaponTop = fields.GetString("weaponTop", weaponTop);
    weaponRight = fields.GetString("weaponRight", weaponRight);
    weaponBottom = fields.GetString("weaponBottom", weaponBottom);
    weaponLeft = fields.GetString("weaponLeft", weaponLeft);
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetWeapon(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject()->FindChild(path);
}

void NodeVexilTurretCross::Prepare()
{
    model = GetGameObject()->GetComponentInChildren<NodeVexilTurretCrossModel>(true);
    orbdronePoints = GetGameObject()->GetComponentInChildren<NodeOrbdronePoints>(true);
}

void NodeVexilTurretCross::Initialize()
{
    if (!data || !data->isSetuped) {
        Brasswick::Engine::GameObject* object = GetGameObject();
        NodeVexilTurretCrossModel* kept = model.Get();
        NodeUtils::RemoveNode(kept ? kept->GetGameObject() : nullptr, object, object->Parent());
        return;
    }
    RefreshSearch();
    NodeUtils::AddHitPoints(this, GetGameObject());
    data->Init(this);
}

void NodeVexilTurretCross::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeLumivellables.Add(this);
}

void NodeVexilTurretCross::Despawn()
{
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeVexilTurretCross::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value || KeepsHeldRecord(index, *value, Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetPoint(const std::string& name) const
{
    Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr;
    if (renderer) renderer->LogPoints();
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(name) : nullptr;
    return point ? point->GetGameObject() : nullptr;
}

NodePlayer* NodeVexilTurretCross::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

Data::AttributeModifierContainer& NodeVexilTurretCross::GetAttributes() { return Record().attributes; }
Data::AttributeModifierContainer* NodeVexilTurretCross::FindAttributes() { return data ? &data->attributes : nullptr; }
Data::BuffContainer& NodeVexilTurretCross::GetBuffs() { return Record().buffs; }
Data::BuffContainer* NodeVexilTurretCross::FindBuffs() { return data ? &data->buffs : nullptr; }
Data::SkillContainer& NodeVexilTurretCross::GetSkills() { return Record().skills; }
Data::SkillContainer* NodeVexilTurretCross::FindSkills() { return data ? &data->skills : nullptr; }
Data::EquipmentContainer& NodeVexilTurretCross::GetEquipments() { return Record().equipments; }

std::vector<Brasswick::Engine::GameObject*> NodeVexilTurretCross::GetSearchPoints() const
{
    std::vector<Brasswick::Engine::GameObject*> points;
    Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr;
    if (!renderer) return points;
    for (Brasswick::Engine::Transform* point : renderer->GetPoints("_SEARCH_")) {
        if (point && point->GetGameObject()) points.push_back(point->GetGameObject());
    }
    return points;
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetDefaultSearchPoint() const
{
    const auto points = GetSearchPoints();
    return points.empty() ? GetGameObject() : points.front();
}

std::string NodeVexilTurretCross::GetName() const
{
    return data ? Boot::I2LocalizationManager::TranslateAndFormat(data->name, {}) : std::string();
}

EntityLife* NodeVexilTurretCross::GetLife()
{
    return data ? &data->life : nullptr;
}

std::vector<Brasswick::Engine::GameObject*> NodeVexilTurretCross::GetHitPoints() const
{
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetDefaultHitPoint() const
{
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilTurretCross::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilTurretCrossKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilTurretCross::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilTurretCrossDisintegrate>(this);
}

bool NodeVexilTurretCross::IsInteractiveActive() const
{
    return data && !data->interactiveIsDisable && data->isAwake;
}

bool NodeVexilTurretCross::GetDisable() const { return Record().interactiveIsDisable; }
void NodeVexilTurretCross::SetDisable(bool value) { Record().interactiveIsDisable = value; }

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossInitialize>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveVexilTurretCrossExecute>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossEnable>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilTurretCross::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilTurretCrossDisable>(this);
}

std::function<bool(INodeInteractive*)> NodeVexilTurretCross::CanExecute() const
{
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveVexilTurretCrossExecute::CanExecute;
    return shared;
}

bool NodeVexilTurretCross::GetHasAutoExecuteWhenAwakeGaugeIncreased() const { return Record().hasAutoExecuteWhenAwakeGaugeIncreased; }
void NodeVexilTurretCross::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) { Record().hasAutoExecuteWhenAwakeGaugeIncreased = value; }
bool NodeVexilTurretCross::GetHasAutoExecuteWhenEnterRoom() const { return Record().hasAutoExecuteWhenEnterRoom; }
void NodeVexilTurretCross::SetHasAutoExecuteWhenEnterRoom(bool value) { Record().hasAutoExecuteWhenEnterRoom = value; }
int NodeVexilTurretCross::GetNbFullTurnSinceAwake() const { return Record().currentNbFullTurnUntilAwake; }
void NodeVexilTurretCross::SetNbFullTurnSinceAwake(int value) { Record().currentNbFullTurnUntilAwake = value; }
int NodeVexilTurretCross::GetMaxExecution() const { return std::numeric_limits<int>::max(); }
int NodeVexilTurretCross::GetCurrentExecution() const { return Record().currentExecution; }
void NodeVexilTurretCross::IncreaseCurrentExecution() { ++Record().currentExecution; }

bool NodeVexilTurretCross::IsAwake() const { return data && data->isAwake; }
void NodeVexilTurretCross::SetAwake(bool value) { Record().isAwake = value; }
Exploration::AWAKE_LEVEL NodeVexilTurretCross::GetAwakeLevel() const
{
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetContainer() const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeVexilTurretCross::GetOffset(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeVexilTurretCross::GetLookAtTarget(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
