/*
 * Runs a boss unit that enters the turn order as three typed entries and is wired to its room by
 * scene paths. LoadFields only stores the paths; InitializeKind later resolves them into object
 * references. The field names, their enums and the path arrays share one order, which links a
 * name, its path and its target. The presence sound object is made with the node, created in
 * PrepareKind, started in InitializeKind and stopped in OnDestroy.
 */
#include "entities/NodeVexilOrrivax.h"

#include "entities/AreaTriggerAll.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxFireWaveDirection.h"
#include "entities/NodeVexilOrrivaxFireballSpawn.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/NodeVexilOrrivaxMoveNodePosition.h"
#include "entities/VexilOrrivax.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllableOrrivax.h"
#include "tasks/exploration/Room.h"
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivax.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Cindral::Dungeon::Entities {

namespace {

// The single fields, in the order of singlePaths.
constexpr const char* SINGLE_FIELDS[] = {"areaOutsideMap",     "fireWaveDirectionX", "fireWaveDirectionMinusX",
                                         "fireWaveDirectionZ", "fireWaveDirectionMinusZ", "liftIntro",
                                         "lift1",              "lift2",              "lift3",
                                         "vfxContainer"};
// Each value indexes both SINGLE_FIELDS and singlePaths, so a new field needs the same position in
// all three: LIFT_1 is 6, and SINGLE_FIELDS[6] is "lift1".
enum SINGLE { AREA, WAVE_X, WAVE_MINUS_X, WAVE_Z, WAVE_MINUS_Z, LIFT_INTRO, LIFT_1, LIFT_2, LIFT_3, VFX };
constexpr const char* LIST_FIELDS[] = {"fireballStaticSpawns", "fireballMoveableSpawns", "movePositionTiles"};
enum LIST { STATIC_SPAWNS, MOVEABLE_SPAWNS, MOVE_TILES };

} // namespace

NodeVexilOrrivax::NodeVexilOrrivax() : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
    data = std::make_shared<NodeVexilOrrivaxData>();
}

NodeVexilOrrivax::~NodeVexilOrrivax() = default;

void NodeVexilOrrivax::Setup(VexilOrrivax* entity)
{
    SetupFrom(entity, "NodeVexilOrrivax");
    if (entity) OrrivaxRecord().SetupFrom(*entity);
}

NodeVexilOrrivaxData& NodeVexilOrrivax::OrrivaxRecord() const
{
    // The pointer cast gives null for missing data as well as for another record type, so both end
    // in the throw.
    if (auto* record = dynamic_cast<NodeVexilOrrivaxData*>(data.get())) return *record;
    throw std::logic_error("Unit " + Describe() + " has no NodeVexilOrrivaxData record");
}

bool NodeVexilOrrivax::IsDestroyable() const
{
    const auto* record = dynamic_cast<const NodeVexilOrrivaxData*>(&Record());
    return record && record->isActive && record->isActivated;
}

std::vector<std::shared_ptr<Battle::TurnEntityControllable>> NodeVexilOrrivax::GetTurnEntityControllables()
{
    using TYPE = Battle::TurnEntityControllableOrrivax::TYPE;
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> entries;
    // The three entries share this node, so each carries a type that tells them apart, along with
    // its own initiative.
    for (const auto& [type, initiative] : {std::pair{TYPE::SPAWN_FIREBALL_STATIC, SPAWN_FIREBALL_STATIC_INITIATIVE},
                                           std::pair{TYPE::ATTACK, ATTACK_INITIATIVE},
                                           std::pair{TYPE::SPAWN_FIREBALL_MOVEABLE, SPAWN_FIREBALL_MOVEABLE_INITIATIVE}}) {
        auto entry = std::make_shared<Battle::TurnEntityControllableOrrivax>(this);
        entry->type = type;
        entry->SetInitiative(initiative);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Uses the step numbers of GetLift, 0 for the intro lift and 1 to 3 for the others, so a step's
// field name and its lift match. Any other step gives an empty string.
const char* NodeVexilOrrivax::LiftField(int step)
{
    switch (step) {
    case 0: return SINGLE_FIELDS[LIFT_INTRO];
    case 1: return SINGLE_FIELDS[LIFT_1];
    case 2: return SINGLE_FIELDS[LIFT_2];
    case 3: return SINGLE_FIELDS[LIFT_3];
    default: return "";
    }
}

NodeVexilOrrivaxLift* NodeVexilOrrivax::GetLift(int step) const
{
    switch (step) {
    case 0: return liftIntro.Get();
    case 1: return lift1.Get();
    case 2: return lift2.Get();
    case 3: return lift3.Get();
    default: return nullptr;
    }
}

std::string NodeVexilOrrivax::SceneName() const
{
    const Brasswick::Engine::GameObject* object = GetGameObject();
    const Brasswick::Engine::Scene* scene = object ? object->GetScene() : nullptr;
    return scene ? "'" + scene->Name() + "'" : std::string("(no scene)");
}

void NodeVexilOrrivax::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeControllableFmodAttachable::LoadFields(fields);
    // The current path is passed as the default, so a field absent from this reader keeps its
    // earlier value.
    for (std::size_t i = 0; i < singlePaths.size(); ++i) singlePaths[i] = fields.GetString(SINGLE_FIELDS[i], singlePaths[i]);
    for (std::size_t i = 0; i < listPaths.size(); ++i) {
        if (fields.Has(LIST_FIELDS[i])) listPaths[i] = fields.GetStringList(LIST_FIELDS[i]);
    }
}

Brasswick::Engine::GameObject* NodeVexilOrrivax::FindScenePath(const std::string& path, const char* field) const
{
    Brasswick::Engine::GameObject* self = GetGameObject();
    // An unset path is not an error, so it returns before the warning.
    if (path.empty() || !self) return nullptr;
    Brasswick::Engine::GameObject* found = nullptr;
    // A leading slash starts the search at the top of the hierarchy: "/Lifts/A" climbs to the
    // topmost parent and looks for "Lifts/A" below it. Other paths start at this object.
    if (path.front() == '/') {
        const std::string_view below = std::string_view(path).substr(1);
        Brasswick::Engine::GameObject* top = self;
        while (top->Parent()) top = top->Parent();
        found = top->FindChild(below);
        // A boss spawned into the battle is initialised before it joins the room's hierarchy.
        const Exploration::Room* room = Battle::BattleManager::room;
        // Tried only after the node's own hierarchy fails, so an object there wins over one with
        // the same path in the room.
        if (!found && room && room->GetGameObject()) found = room->GetGameObject()->FindChild(below);
    } else {
        found = self->FindChild(path);
    }
    if (!found) {
        Brasswick::Engine::Log::Warning("Unit " + Describe() + " in scene " + SceneName() + ": " + field + " names no object '" +
                                        path + "'");
    }
    return found;
}

template <class T>
T* NodeVexilOrrivax::FindScenePart(const std::string& path, const char* field) const
{
    Brasswick::Engine::GameObject* object = FindScenePath(path, field);
    // FindScenePath has already dealt with a missing object, so the warning below covers only an
    // object without the component.
    if (!object) return nullptr;
    T* part = object->GetComponent<T>();
    if (!part) {
        Brasswick::Engine::Log::Warning("Unit " + Describe() + " in scene " + SceneName() + ": " + field + " object '" + path +
                                        "' has not the part it needs");
    }
    return part;
}

template <class T>
void NodeVexilOrrivax::ResolveSingle(int field, Brasswick::Engine::ObjectRef<T>& target) const
{
    // A field the scene leaves out keeps what code set.
    if (singlePaths[field].empty()) return;
    // A GameObject is not a component, so it skips the GetComponent lookup. In both branches a
    // path that finds nothing sets the target to null.
    if constexpr (std::is_same_v<T, Brasswick::Engine::GameObject>) {
        target = FindScenePath(singlePaths[field], SINGLE_FIELDS[field]);
    } else {
        target = FindScenePart<T>(singlePaths[field], SINGLE_FIELDS[field]);
    }
}

template <class T>
void NodeVexilOrrivax::ResolveList(int field, std::vector<Brasswick::Engine::ObjectRef<T>>& target) const
{
    // An empty path list keeps the current entries; a list with paths replaces them.
    if (listPaths[field].empty()) return;
    target.clear();
    for (const std::string& path : listPaths[field]) {
        // Failed paths are left out, so later entries move up: when the second of three paths
        // fails, the third lands at index 1.
        if (T* part = FindScenePart<T>(path, LIST_FIELDS[field])) target.emplace_back(part);
    }
}

void NodeVexilOrrivax::ResolveSceneFields()
{
    ResolveSingle(AREA, areaOutsideMap);
    ResolveSingle(WAVE_X, fireWaveDirectionX);
    ResolveSingle(WAVE_MINUS_X, fireWaveDirectionMinusX);
    ResolveSingle(WAVE_Z, fireWaveDirectionZ);
    ResolveSingle(WAVE_MINUS_Z, fireWaveDirectionMinusZ);
    ResolveSingle(LIFT_INTRO, liftIntro);
    ResolveSingle(LIFT_1, lift1);
    ResolveSingle(LIFT_2, lift2);
    ResolveSingle(LIFT_3, lift3);
    ResolveSingle(VFX, vfxContainer);
    ResolveList(STATIC_SPAWNS, fireballStaticSpawns);
    ResolveList(MOVEABLE_SPAWNS, fireballMoveableSpawns);
    ResolveList(MOVE_TILES, movePositionTiles);
}

void NodeVexilOrrivax::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    sfxPresenceEvent->Create(PRESENCE_EVENT, &GetFmodAttachable());
}

void NodeVexilOrrivax::InitializeKind()
{
    // Resolved before the base initialisation, so the references are already set for whatever runs
    // inside it.
    ResolveSceneFields();
    NodeControllableFmodAttachable::InitializeKind();
    sfxPresenceEvent->Start(PRESENCE_START_FADE);
}

void NodeVexilOrrivax::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    sfxPresenceEvent->Stop(PRESENCE_STOP_FADE);
}

bool NodeVexilOrrivax::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Accepts the same type the constructor makes, which OrrivaxRecord needs in order not to
    // throw.
    return dynamic_cast<const NodeVexilOrrivaxData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilOrrivax::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilOrrivax>(this);
}

} // namespace Cindral::Dungeon::Entities
