/*
 * Implements the common unit as a thin layer over three sources: its data record for state, its
 * trait row for rules that differ by kind, and the scene parts found under its object. Setup binds
 * an entity and fills the record, Prepare finds the scene parts, and Initialize enters the search
 * registries and initialises the record; Despawn takes the unit out of the registries again. Most
 * accessors go through Record(), which throws without a usable record, while the Find forms,
 * GetEntity and IsActive answer null or false instead.
 */
#include "entities/NodeControllable.h"

#include "actions/ActionINodeDestroyableDisintegrateDefault.h"
#include "blackbox/BlackboxText.h"
#include "data/ISkill.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeUtils.h"
#include "entities/UnitTraitTable.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/Faction.h"
#include "entities/Player.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/Search.h"
#include "helpers/SearchCast.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/exploration/DungeonManager.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Entities {

// The base record is a default; a kind with its own data class replaces it in its constructor, as
// NodeBrulgoth does.
NodeControllable::NodeControllable() : data(std::make_shared<NodeControllableData>()) {}
NodeControllable::~NodeControllable() = default;

std::string NodeControllable::Describe() const
{
    const auto* object = GetGameObject();
    return object ? "'" + object->Name() + "'" : std::string("(no object)");
}

// The record lookups use the remembered cast: the queries read the record of every unit they
// walk, per hovered cell.
NodeControllableData& NodeControllable::Record() const
{
    auto* record = Config::SearchCast<NodeControllableData>(data.get());
    if (!record) throw std::logic_error("Unit " + Describe() + " has no data record of its kind");
    return *record;
}

const UnitTraits& NodeControllable::Traits() const
{
    // The row is looked up on first use and then kept for the unit's life, so nothing can switch a
    // unit to other rules later.
    if (!traits) traits = &UnitTraitTable::Of(*this);
    return *traits;
}

Data::AttributeModifierContainer& NodeControllable::GetAttributes()
{
    return Record().attributes;
}

Data::AttributeModifierContainer* NodeControllable::FindAttributes()
{
    auto* record = Config::SearchCast<NodeControllableData>(data.get());
    return record ? &record->attributes : nullptr;
}

Data::SkillContainer* NodeControllable::FindSkills()
{
    auto* record = Config::SearchCast<NodeControllableData>(data.get());
    return record ? &record->skills : nullptr;
}

Data::BuffContainer* NodeControllable::FindBuffs()
{
    auto* record = Config::SearchCast<NodeControllableData>(data.get());
    return record ? &record->buffs : nullptr;
}

std::shared_ptr<Saves::ISavedInjectable> NodeControllable::Data() const
{
    return data;
}

void NodeControllable::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    // The test runs before the move, so the record is still readable when AcceptsData sees it. A
    // null or refused value also drops the record held until now, after which Record() throws.
    data = value && AcceptsData(*value) ? std::move(value) : nullptr;
}

void NodeControllable::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // Null is ignored here, whereas the Data setter would clear the held record with it. The null
    // test has to stay first because the second test dereferences the value.
    if (!value || KeepsHeldRecord(index, *value, "Unit " + Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
}

// A kind overrides this to narrow the choice to its own class. The base accepts the common record
// and everything derived from it.
bool NodeControllable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeControllableData*>(&record) != nullptr;
}

IEntity* NodeControllable::GetEntity() const
{
    const auto* record = Config::SearchCast<NodeControllableData>(data.get());
    return record ? record->entity : nullptr;
}

void NodeControllable::BindEntity(IEntity* entity, const char* kind)
{
    auto* record = Config::SearchCast<NodeControllableData>(data.get());
    if (!record) throw std::logic_error(std::string(kind) + ": no data record to set up");
    // The record holds a plain pointer, and the shared one below keeps its target alive. Binding
    // null clears both, and binding another entity releases the unit's share in the previous one.
    record->entity = entity;
    // Locking the weak pointer gives null, not an exception, for an entity that no shared pointer
    // owns; the unit then has only the plain pointer, and the entity's lifetime is up to its
    // creator.
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
}

// SetupFrom calls this after the entity's own Setup, because the definition passed in is made
// there.
void NodeControllable::SetupRecord(IEntity* entity, const std::shared_ptr<EntityControllableDataBase>& definition,
                                   Exploration::AWAKE_LEVEL awakeLevel)
{
    Record().Setup(entity, definition, awakeLevel);
}

NodePlayer* NodeControllable::GetNodePlayer() const
{
    // The mission's first side of this unit's faction.
    return player && player->faction ? Exploration::DungeonManager::GetPlayer(player->faction->type) : nullptr;
}

Data::SkillContainer& NodeControllable::GetSkills()
{
    return Record().skills;
}

Data::EquipmentContainer& NodeControllable::GetEquipments()
{
    return Record().equipments;
}

Brasswick::Engine::GameObject* NodeControllable::GetDefaultSearchPoint() const
{
    if (Traits().searchPoint == UnitTraits::SEARCH_POINT::FIELD) {
        // The handle is empty when preparation found no such child or has not run yet, and the
        // unit's own object then serves instead.
        if (Brasswick::Engine::GameObject* point = defaultSearchPoint.Get()) return point;
    }
    return GetGameObject();
}

std::vector<Brasswick::Engine::GameObject*> NodeControllable::GetSearchPoints() const
{
    // The first answer is kept, even an empty one, so points added under the object later are not
    // picked up. Callers get a copy of the list and cannot change the kept one.
    if (!searchPoints) {
        searchPoints.emplace();
        if (auto* object = GetGameObject()) NodeUtils::CollectSearchPoints(*object, *searchPoints);
    }
    return *searchPoints;
}

bool NodeControllable::CanDoAction() const
{
    const auto& record = Record();
    // A maximum of -1 means no limit. With a maximum of 2, counts 0 and 1 still allow an action
    // and 2 refuses it; a maximum of 0 refuses from the start.
    return record.aiNbActionMax == -1 || record.aiNbAction < record.aiNbActionMax;
}

std::vector<std::shared_ptr<Data::IEquipment>> NodeControllable::GetEquipedEquipments() const
{
    return Record().equipments.Gets();
}

std::vector<std::shared_ptr<Data::ISkill>> NodeControllable::GetEquipedSkills() const
{
    return Record().skills.GetEnabledSkills();
}

bool NodeControllable::GetInMainLumivellRange() const { return Record().inMainLumivellRange; }
bool NodeControllable::GetInWeakLumivellRange() const { return Record().inWeakLumivellRange; }
bool NodeControllable::GetHasBeenInMainLumivell() const { return Record().hasBeenInMainLumivell; }
bool NodeControllable::GetHasBeenInWeakLumivell() const { return Record().hasBeenInWeakLumivell; }
void NodeControllable::SetHasBeenInMainLumivell(bool value) { Record().hasBeenInMainLumivell = value; }
void NodeControllable::SetHasBeenInWeakLumivell(bool value) { Record().hasBeenInWeakLumivell = value; }

void NodeControllable::SetInMainLumivellRange(bool value)
{
    auto& record = Record();
    // Both flags go in by reference: the helper updates the range flag and latches the has-been
    // flag, so leaving the range does not erase that the unit was once inside.
    NodeUtils::SetInRange(record.inMainLumivellRange, record.hasBeenInMainLumivell, value);
}

void NodeControllable::SetInWeakLumivellRange(bool value)
{
    auto& record = Record();
    NodeUtils::SetInRange(record.inWeakLumivellRange, record.hasBeenInWeakLumivell, value);
}

// A unit without a record counts as inactive, whereas IsDestroyable throws in that case.
bool NodeControllable::IsActive() const
{
    const auto* record = Config::SearchCast<NodeControllableData>(data.get());
    return record && record->isActive;
}

void NodeControllable::SetActive(bool value)
{
    Record().isActive = value;
}

void NodeControllable::SetEndedTurn(bool value) { Record().hasEndedTurn = value; }
bool NodeControllable::HasEndedTurn() const { return Record().hasEndedTurn; }
void NodeControllable::SetAiActivated(bool value) { Record().aiActivated = value; }
bool NodeControllable::AiActivated() const { return Record().aiActivated; }
int NodeControllable::GetNbAction() const { return Record().nbActionThisTurn; }
Exploration::AWAKE_LEVEL NodeControllable::GetAwakeLevel() const { return Record().awakeLevel; }
Brasswick::Engine::Guid NodeControllable::GetEntityDataGuid() const { return Record().entityDataGuid; }
int NodeControllable::GetArmor() const { return Record().GetArmor(); }

std::string NodeControllable::GetName() const
{
    return Record().GetName();
}

EntityLife* NodeControllable::GetLife()
{
    return Record().GetLife();
}

int NodeControllable::GetRandomHpDamageWhenInit() const
{
    const auto* definition = Record().GetDefinition();
    // Without a definition the unit adds no random damage.
    return definition ? definition->randomHpDamage : 0;
}

EntityControllableDataBase::ARMOR_TYPE NodeControllable::GetArmorTypeWhenInit() const
{
    return static_cast<EntityControllableDataBase::ARMOR_TYPE>(Record().GetArmorType());
}

bool NodeControllable::IsDestroyable() const { return Record().isActive; }

// Picks one of four rules from the trait row. Under the protocol rule, a buff with reanimationMax
// 2 allows revival at counts 0 and 1 and refuses it at 2; without the buff the answer is no. The
// "once" rule needs the buff too, but compares the record's revivedTimes, so one revival uses it
// up.
bool NodeControllable::IsReviveable() const
{
    const auto& record = Record();
    // Wrapped in a lambda so that the buffs are searched only for the two rules that depend on
    // them.
    const auto reanimation = [&record] { return record.buffs.Get<Data::BuffReanimationProtocolBeginTurn>(); };
    switch (Traits().revivable) {
    case UnitTraits::REVIVABLE::ALWAYS: return true;
    case UnitTraits::REVIVABLE::REANIMATION_PROTOCOL: {
        const auto protocol = reanimation();
        return protocol && protocol->reanimationCount < protocol->reanimationMax;
    }
    case UnitTraits::REVIVABLE::REANIMATION_PROTOCOL_ONCE: return reanimation() != nullptr && record.revivedTimes < 1;
    case UnitTraits::REVIVABLE::STANDARD: break;
    }
    // Reached by the standard rule, which leaves the switch with a break.
    return record.revivedTimes < 1 && record.isRevivable;
}

bool NodeControllable::IsMetalic() const
{
    // The record is read only when the row says to follow its flag; for other rows the answer is
    // false whatever the record holds.
    return Traits().metallic == UnitTraits::METALLIC::FLAG && Record().isMetalic;
}
bool NodeControllable::HasBlood() const { return Record().hasBlood; }
int NodeControllable::GetRevivedTimes() const { return Record().revivedTimes; }
int NodeControllable::GetReviveCountdown() const { return Record().reviveCountdown; }
void NodeControllable::SetReviveCountdown(int value) { Record().reviveCountdown = value; }
// This is the count that the standard and "once" rules of IsReviveable test. The protocol rule
// tests the buff's own reanimationCount, which is not changed here.
void NodeControllable::Revive() { ++Record().revivedTimes; }

std::vector<Brasswick::Engine::GameObject*> NodeControllable::GetHitPoints() const
{
    // A unit without a Node has no renderer and so no points.
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

Brasswick::Engine::GameObject* NodeControllable::GetDefaultHitPoint() const
{
    if (Traits().hitPoint == UnitTraits::HIT_POINT::FIELD) {
        // A missing or destroyed template point falls through to the first of the renderer's hit
        // points, and to null when there are none.
        if (Brasswick::Engine::GameObject* point = defaultHitPoint.Get()) return point;
    }
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeControllable::GetActionKill()
{
    return Traits().NewActionKill(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeControllable::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionINodeDestroyableDisintegrateDefault>(this);
}

Data::BuffContainer& NodeControllable::GetBuffs()
{
    return Record().buffs;
}

// The two counters rise and reset together but serve different readers: GetNbAction reports
// nbActionThisTurn, while CanDoAction compares aiNbAction with its maximum.
void NodeControllable::DoAction()
{
    auto& record = Record();
    ++record.nbActionThisTurn;
    ++record.aiNbAction;
}

void NodeControllable::ResetAction()
{
    auto& record = Record();
    record.nbActionThisTurn = 0;
    record.aiNbAction = 0;
}

const std::shared_ptr<NodeControllable::GridNodeSet>& NodeControllable::GetMainLumivellRange() const
{
    return Record().mainLumivellRange;
}

const std::shared_ptr<NodeControllable::GridNodeSet>& NodeControllable::GetWeakLumivellRange() const
{
    return Record().weakLumivellRange;
}

// Both sets are replaced in one call, so the main and weak ranges always come from the same
// update. Passing null for one clears it.
void NodeControllable::SetLumivellRange(std::shared_ptr<GridNodeSet> mainNodes, std::shared_ptr<GridNodeSet> weakNodes)
{
    auto& record = Record();
    record.mainLumivellRange = std::move(mainNodes);
    record.weakLumivellRange = std::move(weakNodes);
}

std::vector<std::shared_ptr<Battle::TurnEntityControllable>> NodeControllable::GetTurnEntityControllables()
{
    // Made on the first request and kept, so repeated calls hand out the same entry and callers
    // may compare it by pointer.
    if (turnEntities.empty()) turnEntities.push_back(std::make_shared<Battle::TurnEntityControllable>(this));
    return turnEntities;
}

// The order matters: the parts are found first and PrepareKind runs last, so a kind's hook can
// already use the model, the seeker and the template points. Without an object nothing is
// prepared, and the kind's hook does not run either.
void NodeControllable::Prepare()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object) return;
    model = object->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    seeker = object->GetComponentInChildren<Brasswick::Engine::Seeker>(true);
    traversalProvider = object->GetComponentInChildren<NodeTraversalProvider>(true);
    // The provider is told which unit it serves before anyone can get it through
    // GetTraversalProvider.
    if (traversalProvider) traversalProvider->Initialize(this);
    orbdronePoints = object->GetComponentInChildren<NodeOrbdronePoints>(true);
    const UnitTraits& row = Traits();
    // Paths are resolved only for rows that use them, so that other kinds do not log a warning
    // about a field they never needed.
    if (row.hitPoint == UnitTraits::HIT_POINT::FIELD) {
        defaultHitPoint = FindTemplatePoint(defaultHitPointPath, "defaultHitPoint");
    }
    if (row.searchPoint == UnitTraits::SEARCH_POINT::FIELD) {
        defaultSearchPoint = FindTemplatePoint(defaultSearchPointPath, "defaultSearchPoint");
    }
    PrepareKind();
}

void NodeControllable::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeAttachment::LoadFields(fields);
    // The current path is passed as the default, so a template without the field leaves it as it
    // was.
    defaultHitPointPath = fields.GetString("defaultHitPoint", defaultHitPointPath);
    defaultSearchPointPath = fields.GetString("defaultSearchPoint", defaultSearchPointPath);
    // The side the unit fights for, as its template gives it.
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

void NodeControllable::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeAttachment::CheckFieldPaths(fields);
    // Both paths are checked whatever the trait row says. The unit must already sit on an object,
    // since it is dereferenced here.
    for (const auto& [field, path] : {std::pair{"defaultHitPoint", &defaultHitPointPath},
                                      std::pair{"defaultSearchPoint", &defaultSearchPointPath}}) {
        Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), field, *path);
    }
}

// Only warns, because the getters have a fallback. With the path "Body/Hit" the message ends in
// "(no child 'Body/Hit')"; with an empty path that part is left out, which tells an unset field
// from a wrong one.
Brasswick::Engine::GameObject* NodeControllable::FindTemplatePoint(const std::string& path, const char* field) const
{
    Brasswick::Engine::GameObject* point = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), path);
    if (!point) {
        Brasswick::Engine::Log::Warning("Unit " + Describe() + ": no '" + field + "' in its template" +
                                        (path.empty() ? std::string() : " (no child '" + path + "')"));
    }
    return point;
}

// The one check behind GetContainer, GetOffset and GetLookAtTarget. The handle is asked on each
// call because the points may be destroyed before the unit.
NodeOrbdronePoints& NodeControllable::RequireOrbdronePoints() const
{
    if (NodeOrbdronePoints* points = orbdronePoints.Get()) return *points;
    throw std::logic_error("Unit " + Describe() + " has no drone points");
}

Brasswick::Engine::GameObject* NodeControllable::GetContainer() const
{
    return RequireOrbdronePoints().GetGameObject();
}

glm::vec3 NodeControllable::GetOffset(int index) const
{
    return RequireOrbdronePoints().GetOffset(index);
}

Brasswick::Engine::GameObject* NodeControllable::GetLookAtTarget(int index) const
{
    return RequireOrbdronePoints().GetLookAtDirection(index);
}

void NodeControllable::Initialize()
{
    // Checked before anything is registered, so a unit that fails here leaves no entries behind in
    // the registries.
    if (!FindNode()) throw std::logic_error("Unit " + Describe() + " has no Node component");
    RefreshSearch();
    NodeUtils::AddHitPoints(this, GetGameObject());
    // Runs last, so a kind's hook finds the unit registered and its hit points added. An override
    // that still wants the record initialised has to call the base version.
    InitializeKind();
}

void NodeControllable::InitializeKind()
{
    Record().Initialize(this);
}

void NodeControllable::RefreshSearch()
{
    // A kind adds its further capabilities after this call.
    if (FindNode()) NodeAttachment::RefreshSearch();
    // These six are entered even without a Node; only the attachment's own entries depend on one.
    // An entry added here needs its matching removal in Despawn, or the registry would keep a
    // pointer to a destroyed unit.
    Config::Search::INodeControllables.Add(this);
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeLumivellables.Add(this);
    Config::Search::INodeBuffables.Add(this);
    Config::Search::INodeDestroyables.Add(this);
}

void NodeControllable::Despawn()
{
    // The unit's own entries leave here, before the kind's.
    Config::Search::INodeControllables.Remove(this);
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    Config::Search::INodeBuffables.Remove(this);
    Config::Search::INodeDestroyables.Remove(this);
    // The attachment's entries follow the unit's own, and DespawnKind comes last, when queries on
    // these registries no longer find the unit.
    NodeAttachment::Despawn();
    DespawnKind();
}

// A unit despawned earlier passes through Despawn a second time here, so a DespawnKind override
// must tolerate being repeated. Doing this in OnDestroy and not in the destructor matters: a base
// destructor would no longer reach the kind's override.
void NodeControllable::OnDestroy()
{
    Despawn();
}

} // namespace Cindral::Dungeon::Entities
