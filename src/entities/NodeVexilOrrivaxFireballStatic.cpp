#include "entities/NodeVexilOrrivaxFireballStatic.h"

#include "actions/ActionNodeVexilOrrivaxFireballStaticDisintegrate.h"
#include "actions/ActionNodeVexilOrrivaxFireballStaticKilled.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivaxFireballStatic.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivaxFireballStatic::NodeVexilOrrivaxFireballStatic()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>()),
      data(std::make_shared<NodeVexilOrrivaxFireballStaticData>())
{
}
NodeVexilOrrivaxFireballStatic::~NodeVexilOrrivaxFireballStatic() = default;

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilOrrivaxFireballStatic::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilOrrivaxFireballStaticKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilOrrivaxFireballStatic::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilOrrivaxFireballStaticDisintegrate>(this);
}

NodeVexilOrrivaxFireballStaticData& NodeVexilOrrivaxFireballStatic::Record() const
{
    if (!data) {
        const auto* object = GetGameObject();
        throw std::logic_error("Fireball " + (object ? "'" + object->Name() + "'" : std::string("(no object)")) +
                               " has no data record");
    }
    return *data;
}

std::shared_ptr<Saves::ISavedInjectable> NodeVexilOrrivaxFireballStatic::Data() const
{
    return data;
}

void NodeVexilOrrivaxFireballStatic::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    data = std::dynamic_pointer_cast<NodeVexilOrrivaxFireballStaticData>(std::move(value));
}

void NodeVexilOrrivaxFireballStatic::Setup(VexilOrrivaxFireballStatic* entity)
{
    if (!data) throw std::logic_error("NodeVexilOrrivaxFireballStatic: no data record to set up");
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeVexilOrrivaxFireballStatic::GetEntity() const
{
    return data ? data->entity : nullptr;
}

void NodeVexilOrrivaxFireballStatic::Initialize()
{
    Record().life.Init(this);
    RefreshSearch();
}

void NodeVexilOrrivaxFireballStatic::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeLumivellables.Add(this);
}

void NodeVexilOrrivaxFireballStatic::Despawn()
{
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeVexilOrrivaxFireballStatic::OnDestroy()
{
    Despawn();
}

Data::AttributeModifierContainer& NodeVexilOrrivaxFireballStatic::GetAttributes() { return Record().attributes; }

bool NodeVexilOrrivaxFireballStatic::GetInMainLumivellRange() const { return Record().inMainLumivellRange; }
bool NodeVexilOrrivaxFireballStatic::GetInWeakLumivellRange() const { return Record().inWeakLumivellRange; }
bool NodeVexilOrrivaxFireballStatic::GetHasBeenInMainLumivell() const { return Record().hasBeenInMainLumivell; }
bool NodeVexilOrrivaxFireballStatic::GetHasBeenInWeakLumivell() const { return Record().hasBeenInWeakLumivell; }
void NodeVexilOrrivaxFireballStatic::SetHasBeenInMainLumivell(bool value) { Record().hasBeenInMainLumivell = value; }
void NodeVexilOrrivaxFireballStatic::SetHasBeenInWeakLumivell(bool value) { Record().hasBeenInWeakLumivell = value; }

void NodeVexilOrrivaxFireballStatic::SetInMainLumivellRange(bool value)
{
    auto& record = Record();
    NodeUtils::SetInRange(record.inMainLumivellRange, record.hasBeenInMainLumivell, value);
}

void NodeVexilOrrivaxFireballStatic::SetInWeakLumivellRange(bool value)
{
    auto& record = Record();
    NodeUtils::SetInRange(record.inWeakLumivellRange, record.hasBeenInWeakLumivell, value);
}

std::string NodeVexilOrrivaxFireballStatic::GetName() const
{
    // Its name comes from its entity with the boss work; the object's name stands in.
    const auto* object = GetGameObject();
    return object ? object->Name() : std::string();
}

EntityLife* NodeVexilOrrivaxFireballStatic::GetLife()
{
    return &Record().life;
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

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilOrrivaxFireballStatic::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilOrrivaxFireballStatic>(this);
}

} // namespace Cindral::Dungeon::Entities
