/*
 * Puts a pillar on the battle grid by joining its scene object, its saved record and the search
 * registry. Prepare finds the child parts; Initialize registers the pillar, makes its hit points
 * and binds the record, and the accessors then read straight through that record. Having no record
 * is an ordinary state here: reads give null, false or empty and the flag setters do nothing,
 * while the container getters that return references throw. Search points are collected on first
 * use and kept until Prepare or Initialize drops them.
 */
#include "entities/NodeAshbaradPillar.h"

#include "actions/ActionNodeAshbaradPillarDisintegrate.h"
#include "actions/ActionNodeAshbaradPillarKilled.h"
#include "entities/AshbaradPillar.h"
#include "entities/Node.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeAshbaradPillarModel.h"
#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeUtils.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/enemy/TaskSkillLordAshbaradPillarDestroy.h"
#include "tasks/exploration/DungeonManager.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

// Instantiates the base template's members for these three types here, where the bodies from the
// .inl and the full record and entity types are included.
template class NodeMapObject<NodeAshbaradPillar, NodeAshbaradPillarData, AshbaradPillar>;

NodeAshbaradPillar::NodeAshbaradPillar() = default;

NodeAshbaradPillar::~NodeAshbaradPillar() = default;

// Names the pillar in error texts. It also works without a scene object, so it can be called while
// reporting a half-built pillar.
std::string NodeAshbaradPillar::Describe() const
{
    const auto* object = GetGameObject();
    return "Pillar " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

void NodeAshbaradPillar::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    // An absent field leaves the player as it was, null by default, and GetNodePlayer then answers
    // null.
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

void NodeAshbaradPillar::Prepare()
{
    model = GetGameObject()->GetComponentInChildren<NodeAshbaradPillarModel>(true);
    orbdronePoints = GetGameObject()->GetComponentInChildren<NodeOrbdronePoints>(true);
    // The cache holds raw pointers to child objects, so it is dropped whenever the children may
    // have changed; the next GetSearchPoints collects them again.
    searchPoints.reset();
}

void NodeAshbaradPillar::Initialize()
{
    RefreshSearch();
    NodeUtils::AddHitPoints(this, GetGameObject());
    searchPoints.reset();
    // Bound last, because Init hands this pillar to the equipment, skills and life, which then
    // receive one that is already registered and has its hit points.
    if (data) data->Init(this);
}

void NodeAshbaradPillar::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeLumivellables.Add(this);
}

// Undoes RefreshSearch: a registry added there must be removed here too, or it would keep a
// pointer to a pillar that has left the grid. The pillar's own four go first, then the base's
// entries.
void NodeAshbaradPillar::Despawn()
{
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeAshbaradPillar::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // The null test must come first, since the record is dereferenced for the class check. Neither
    // a null nor a refused record reaches the base, so the held one stays.
    if (!value || KeepsHeldRecord(index, *value, Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
}

NodePlayer* NodeAshbaradPillar::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

namespace {

// Turns a null from the Find forms into an exception. The owner text is an argument, so Describe
// builds it on each call, even when the value is present.
template <class T>
T& Require(T* value, const std::string& owner, const char* what)
{
    if (!value) throw std::logic_error(owner + " has no record for its " + what);
    return *value;
}

} // namespace

// Each Get form asks its Find form, so a single null test decides both. The references and
// pointers lead into the held record and must not be kept across a change of record.
Data::AttributeModifierContainer& NodeAshbaradPillar::GetAttributes() { return Require(FindAttributes(), Describe(), "attributes"); }
Data::AttributeModifierContainer* NodeAshbaradPillar::FindAttributes() { return data ? &data->attributes : nullptr; }
Data::BuffContainer& NodeAshbaradPillar::GetBuffs() { return Require(FindBuffs(), Describe(), "buffs"); }
Data::BuffContainer* NodeAshbaradPillar::FindBuffs() { return data ? &data->buffs : nullptr; }
Data::SkillContainer& NodeAshbaradPillar::GetSkills() { return Require(FindSkills(), Describe(), "skills"); }
Data::SkillContainer* NodeAshbaradPillar::FindSkills() { return data ? &data->skills : nullptr; }

Data::EquipmentContainer& NodeAshbaradPillar::GetEquipments()
{
    // Equipment has no Find form, so the test for a record is made in place.
    return Require(data ? &data->equipments : nullptr, Describe(), "equipment");
}

std::vector<Brasswick::Engine::GameObject*> NodeAshbaradPillar::GetSearchPoints() const
{
    // An empty optional means "not collected yet", while an empty list inside it means "collected,
    // none found". A pillar without search points is therefore not walked again on every call.
    if (!searchPoints) {
        searchPoints.emplace();
        if (auto* object = GetGameObject()) NodeUtils::CollectSearchPoints(*object, *searchPoints);
    }
    return *searchPoints;
}

Brasswick::Engine::GameObject* NodeAshbaradPillar::GetDefaultSearchPoint() const
{
    const auto points = GetSearchPoints();
    // Falls back to the pillar's own object, unlike GetDefaultHitPoint, which answers null when
    // the list is empty.
    return points.empty() ? GetGameObject() : points.front();
}

bool NodeAshbaradPillar::GetInMainLumivellRange() const { return data && data->inMainLumivellRange; }
bool NodeAshbaradPillar::GetInWeakLumivellRange() const { return data && data->inWeakLumivellRange; }
bool NodeAshbaradPillar::GetHasBeenInMainLumivell() const { return data && data->hasBeenInMainLumivell; }
bool NodeAshbaradPillar::GetHasBeenInWeakLumivell() const { return data && data->hasBeenInWeakLumivell; }

void NodeAshbaradPillar::SetInMainLumivellRange(bool value)
{
    // Both flags go in by reference, so the range flag and its has-been latch are updated together
    // in the record.
    if (data) NodeUtils::SetInRange(data->inMainLumivellRange, data->hasBeenInMainLumivell, value);
}

void NodeAshbaradPillar::SetInWeakLumivellRange(bool value)
{
    if (data) NodeUtils::SetInRange(data->inWeakLumivellRange, data->hasBeenInWeakLumivell, value);
}

// Writes the latch alone and leaves the range flag as it is; with false, this is the way to clear
// a latch.
void NodeAshbaradPillar::SetHasBeenInMainLumivell(bool value)
{
    if (data) data->hasBeenInMainLumivell = value;
}

void NodeAshbaradPillar::SetHasBeenInWeakLumivell(bool value)
{
    if (data) data->hasBeenInWeakLumivell = value;
}

std::string NodeAshbaradPillar::GetName() const
{
    // The record keeps a localisation key, not text, so the translation is made on each call.
    return data ? Boot::I2LocalizationManager::TranslateAndFormat(data->name, {}) : std::string();
}

EntityLife* NodeAshbaradPillar::GetLife()
{
    return data ? &data->life : nullptr;
}

std::vector<Brasswick::Engine::GameObject*> NodeAshbaradPillar::GetHitPoints() const
{
    // The hit points come from the Node's renderer, so a pillar without its Node gives an empty
    // list, and GetDefaultHitPoint then gives null.
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

Brasswick::Engine::GameObject* NodeAshbaradPillar::GetDefaultHitPoint() const
{
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> NodeAshbaradPillar::GetTaskDisintegrated()
{
    return std::make_shared<Enemy::Tasks::TaskSkillLordAshbaradPillarDestroy>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeAshbaradPillar::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeAshbaradPillarKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeAshbaradPillar::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeAshbaradPillarDisintegrate>(this);
}

Brasswick::Engine::GameObject* NodeAshbaradPillar::GetContainer() const
{
    // The handle is read at each call, so the answer turns null if the points component goes away
    // after Prepare.
    auto* points = orbdronePoints.Get();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeAshbaradPillar::GetOffset(int index) const
{
    auto* points = orbdronePoints.Get();
    // A zero offset can also be a real one; a null GetContainer is what tells that there are no
    // drone points.
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeAshbaradPillar::GetLookAtTarget(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
