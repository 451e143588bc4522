#include "entities/NodeGenerator.h"

#include "actions/ActionNodeGeneratorDisintegrate.h"
#include "actions/ActionNodeGeneratorKilled.h"
#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeUtils.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeGeneratorModel.h"
#include "entities/Player.h"
#include "entities/Generator.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorDisable.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorEnable.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorExecute.h"

#include <limits>
#include <stdexcept>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeGenerator, NodeGeneratorData, Generator>;

using Interactive::Tasks::TaskINodeInteractiveGeneratorExecute;

NodeGenerator::NodeGenerator() = default;
NodeGenerator::~NodeGenerator() = default;

std::string NodeGenerator::Describe() const
{
    const auto* object = GetGameObject();
    return "Generator " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

NodeGeneratorData& NodeGenerator::Record() const
{
    if (!data) throw std::logic_error(Describe() + " has no data record");
    return *data;
}

void NodeGenerator::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

void NodeGenerator::Prepare()
{
    model = GetGameObject()->GetComponentInChildren<NodeGeneratorModel>(true);
    orbdronePoints = GetGameObject()->GetComponentInChildren<NodeOrbdronePoints>(true);
}

void NodeGenerator::Initialize()
{
    if (!data || !data->isSetuped) {
        Brasswick::Engine::GameObject* object = GetGameObject();
        NodeGeneratorModel* kept = model.Get();
        NodeUtils::RemoveNode(kept ? kept->GetGameObject() : nullptr, object, object->Parent());
        return;
    }
    RefreshSearch();
    NodeUtils::AddHitPoints(this, GetGameObject());
    data->Init(this);
}

void NodeGenerator::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeLumivellables.Add(this);
}

void NodeGenerator::Despawn()
{
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeGenerator::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value || KeepsHeldRecord(index, *value, Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
}

Brasswick::Engine::GameObject* NodeGenerator::GetPoint(const std::string& name) const
{
    Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr;
    Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(name) : nullptr;
    return point ? point->GetGameObject() : nullptr;
}

NodePlayer* NodeGenerator::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

Data::AttributeModifierContainer& NodeGenerator::GetAttributes() { return Record().attributes; }
Data::AttributeModifierContainer* NodeGenerator::FindAttributes() { return data ? &data->attributes : nullptr; }
Data::BuffContainer& NodeGenerator::GetBuffs() { return Record().buffs; }
Data::BuffContainer* NodeGenerator::FindBuffs() { return data ? &data->buffs : nullptr; }
Data::SkillContainer& NodeGenerator::GetSkills() { return Record().skills; }
Data::SkillContainer* NodeGenerator::FindSkills() { return data ? &data->skills : nullptr; }
Data::EquipmentContainer& NodeGenerator::GetEquipments() { return Record().equipments; }

std::vector<Brasswick::Engine::GameObject*> NodeGenerator::GetSearchPoints() const
{
    std::vector<Brasswick::Engine::GameObject*> points;
    Brasswick::Rendering::NodeRenderer3D* renderer = FindNode() ? GetNodeRenderer() : nullptr;
    if (!renderer) return points;
    for (Brasswick::Engine::Transform* point : renderer->GetPoints("_SEARCH_")) {
        if (point && point->GetGameObject()) points.push_back(point->GetGameObject());
    }
    return points;
}

Brasswick::Engine::GameObject* NodeGenerator::GetDefaultSearchPoint() const
{
    const auto points = GetSearchPoints();
    return points.empty() ? nullptr : points.front();
}

std::string NodeGenerator::GetName() const
{
    return data ? Boot::I2LocalizationManager::TranslateAndFormat(data->name, {}) : std::string();
}

EntityLife* NodeGenerator::GetLife()
{
    return data ? &data->life : nullptr;
}

std::vector<Brasswick::Engine::GameObject*> NodeGenerator::GetHitPoints() const
{
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

Brasswick::Engine::GameObject* NodeGenerator::GetDefaultHitPoint() const
{
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeGenerator::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeGeneratorKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeGenerator::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeGeneratorDisintegrate>(this);
}

bool NodeGenerator::IsInteractiveActive() const
{
    return data && !data->interactiveIsDisable && data->isAwake;
}

bool NodeGenerator::GetDisable() const { return Record().interactiveIsDisable; }
void NodeGenerator::SetDisable(bool value) { Record().interactiveIsDisable = value; }

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeGenerator::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveGeneratorExecute>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeGenerator::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveGeneratorEnable>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeGenerator::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveGeneratorDisable>(this);
}

std::function<bool(INodeInteractive*)> NodeGenerator::CanExecute() const
{
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveGeneratorExecute::CanExecute;
    return shared;
}

bool NodeGenerator::GetHasAutoExecuteWhenAwakeGaugeIncreased() const { return Record().hasAutoExecuteWhenAwakeGaugeIncreased; }
void NodeGenerator::SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) { Record().hasAutoExecuteWhenAwakeGaugeIncreased = value; }
bool NodeGenerator::GetHasAutoExecuteWhenEnterRoom() const { return Record().hasAutoExecuteWhenEnterRoom; }
void NodeGenerator::SetHasAutoExecuteWhenEnterRoom(bool value) { Record().hasAutoExecuteWhenEnterRoom = value; }
int NodeGenerator::GetNbFullTurnSinceAwake() const { return Record().currentNbFullTurnUntilAwake; }
void NodeGenerator::SetNbFullTurnSinceAwake(int value) { Record().currentNbFullTurnUntilAwake = value; }
int NodeGenerator::GetMaxExecution() const { return std::numeric_limits<int>::max(); }
int NodeGenerator::GetCurrentExecution() const { return Record().currentExecution; }
void NodeGenerator::IncreaseCurrentExecution() { ++Record().currentExecution; }

bool NodeGenerator::GetInMainLumivellRange() const { return data && data->inMainLumivellRange; }
void NodeGenerator::SetInMainLumivellRange(bool value) { Record().inMainLumivellRange = value; }
bool NodeGenerator::GetInWeakLumivellRange() const { return data && data->inWeakLumivellRange; }
void NodeGenerator::SetInWeakLumivellRange(bool value) { Record().inWeakLumivellRange = value; }
bool NodeGenerator::GetHasBeenInMainLumivell() const { return data && data->hasBeenInMainLumivell; }
void NodeGenerator::SetHasBeenInMainLumivell(bool value) { Record().hasBeenInMainLumivell = value; }
bool NodeGenerator::GetHasBeenInWeakLumivell() const { return data && data->hasBeenInWeakLumivell; }
void NodeGenerator::SetHasBeenInWeakLumivell(bool value) { Record().hasBeenInWeakLumivell = value; }

bool NodeGenerator::IsAwake() const { return data && data->isAwake; }
void NodeGenerator::SetAwake(bool value) { Record().isAwake = value; }
Exploration::AWAKE_LEVEL NodeGenerator::GetAwakeLevel() const
{
    return data ? data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
}

Brasswick::Engine::GameObject* NodeGenerator::GetContainer() const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeGenerator::GetOffset(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeGenerator::GetLookAtTarget(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
