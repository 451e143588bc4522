/*
 * Keeps the state of the running battle in statics that other battle code reads, and answers
 * questions about the objectives in the room's template. Awake fills the statics from configured
 * child paths, Clean resets what one battle leaves behind, and OnDestroy does both that and the
 * unlinking. Objective queries go through TemplateObjectives on each call, so they follow the
 * current room and completion flags instead of a stored copy.
 */
#include "tasks/battle/BattleManager.h"

#include "entities/NodeOrbdronePoints.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridManager.h"
#include "helpers/Search.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveGoToPosition.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/battle/BattleEvents.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "ui/input/InputEvents.h"

#include <cstddef>
#include <string>

namespace Cindral::Dungeon::Battle {

namespace Engine = Brasswick::Engine;

namespace {

using Objectives = std::vector<std::shared_ptr<Hub::ObjectiveBattle>>;

// The objectives of the battle's template; null outside a battle or without a template.
const Objectives* TemplateObjectives()
{
    const Exploration::Room* room = BattleManager::room;
    // Points into the template's own data, so it must not be kept once the room or its template
    // may change.
    return room && room->roomTemplate ? &room->roomTemplate->data.objectives : nullptr;
}

// Returns true when there is no objective list, after logging whether the battle or just the
// template is missing.
bool WarnWithoutObjectives(const char* operation)
{
    if (TemplateObjectives()) return false;
    Engine::Log::Warning(std::string("[BattleManager] ") + operation +
                         (BattleManager::room ? ": the battle's room has no template" : ": no battle in progress") +
                         "; there is no objective");
    return true;
}

// The current objective is the first one not completed, in list order. For a list of completed,
// empty, open A, open B it logs the empty slot and returns A. Null means no list, or nothing left
// to complete.
std::shared_ptr<Hub::ObjectiveBattle> CurrentObjective()
{
    const Objectives* objectives = TemplateObjectives();
    if (!objectives) return nullptr;
    for (std::size_t index = 0; index < objectives->size(); ++index) {
        const auto& objective = (*objectives)[index];
        if (!objective) {
            Engine::Log::Warning("[BattleManager] objective " + std::to_string(index + 1) + " of the battle's room is empty; it is skipped");
            continue;
        }
        if (!objective->Data()->isCompleted) return objective;
    }
    return nullptr;
}

// Creates the set on first use, so adding, reading and clearing all work in any order.
std::set<Entities::NodeVexilProps*>& DestroyedProps()
{
    if (!BattleManager::destroyedNodeProps) {
        BattleManager::destroyedNodeProps = std::make_unique<std::set<Entities::NodeVexilProps*>>();
    }
    return *BattleManager::destroyedNodeProps;
}

} // namespace

// --- Remaining go-to-position objectives ---

BattleManager::RemainingGoToPositionSequence::iterator::iterator(std::size_t index) : index(index)
{
    // A new iterator moves straight to its first match, so even the starting position obeys the
    // filter.
    SkipToMatch();
}

std::size_t BattleManager::RemainingGoToPositionSequence::iterator::Position() const
{
    const Objectives* objectives = TemplateObjectives();
    // Every index outside the list gives the same value, the largest size_t, as does a missing
    // list; an exhausted iterator thus has one position wherever it stopped.
    return objectives && index < objectives->size() ? index : static_cast<std::size_t>(-1);
}

void BattleManager::RemainingGoToPositionSequence::iterator::SkipToMatch()
{
    // The list is fetched again on each pass, so a room change between steps cannot leave a stale
    // pointer in use.
    for (const Objectives* objectives = TemplateObjectives(); objectives && index < objectives->size();
         objectives = TemplateObjectives(), ++index) {
        auto goTo = std::dynamic_pointer_cast<Hub::ObjectiveGoToPosition>((*objectives)[index]);
        // The cast gives null for an empty slot and for any other kind of objective, so both are
        // passed over here.
        if (!goTo || goTo->Data()->isCompleted) continue;
        // The current objective is asked for again here: the candidate is compared with the
        // one in force now, by GUID. The empty GUID names no objective, so objectives without
        // one are told apart by identity.
        const auto current = CurrentObjective();
        // With open go-to objectives A and B and nothing open before them, A is the current one
        // and only B is yielded. If a different kind of objective is open ahead of them, that one
        // is current and both are yielded.
        const bool isCurrent = current == goTo || (current && !current->guid.IsEmpty() && current->guid == goTo->guid);
        if (!isCurrent) return;
    }
}

std::shared_ptr<Hub::ObjectiveGoToPosition> BattleManager::RemainingGoToPositionSequence::iterator::operator*() const
{
    const Objectives* objectives = TemplateObjectives();
    // Checked again at the time of reading, since the list may have changed after the iterator
    // stopped; null is returned then.
    if (!objectives || index >= objectives->size()) return nullptr;
    return std::dynamic_pointer_cast<Hub::ObjectiveGoToPosition>((*objectives)[index]);
}

BattleManager::RemainingGoToPositionSequence::iterator& BattleManager::RemainingGoToPositionSequence::iterator::operator++()
{
    ++index;
    SkipToMatch();
    return *this;
}

BattleManager::RemainingGoToPositionSequence::iterator BattleManager::RemainingGoToPositionSequence::iterator::operator++(int)
{
    iterator before = *this;
    ++*this;
    return before;
}

// Takes a snapshot. Walking the sequence itself reads live state, so completing an objective
// midway can change what comes next; the vector keeps what was found.
std::vector<std::shared_ptr<Hub::ObjectiveGoToPosition>> BattleManager::RemainingGoToPositionSequence::ToVector() const
{
    std::vector<std::shared_ptr<Hub::ObjectiveGoToPosition>> remaining;
    for (auto objective : *this) remaining.push_back(std::move(objective));
    return remaining;
}

// --- Static state ---

BattleEvents* BattleManager::Events()
{
    // Null without a live manager. The raw pointer is not for keeping, because Clean replaces the
    // object behind it.
    BattleManager* manager = battle.Get();
    return manager ? manager->events.get() : nullptr;
}

void BattleManager::AddVexilPropsDestroyed(Entities::NodeVexilProps* prop) { DestroyedProps().insert(prop); }

const std::set<Entities::NodeVexilProps*>& BattleManager::GetDestroyedVexilProps() { return DestroyedProps(); }

// Empties the set but keeps it allocated, so a reference from GetDestroyedVexilProps stays valid
// and sees it empty.
void BattleManager::ClearDestroyedProps() { DestroyedProps().clear(); }

Brasswick::Camera::CameraContainer* BattleManager::ContainerCamera()
{
    return engine3D ? engine3D->ContainerCamera() : nullptr;
}

std::shared_ptr<Hub::ObjectiveBattle> BattleManager::GetObjective()
{
    // Warns about a missing list only; when every objective is completed, null comes back without
    // a warning.
    if (WarnWithoutObjectives("GetObjective")) return nullptr;
    return CurrentObjective();
}

BattleManager::RemainingGoToPositionSequence BattleManager::GetRemainingObjectivesGoToPosition()
{
    // The result of the test is not needed: without a template the returned sequence finds no list
    // and is empty. The warning comes once, at this call, and not while iterating.
    WarnWithoutObjectives("GetRemainingObjectivesGoToPosition");
    return {};
}

// Works with whichever managers exist, so it can run without a grid or turn manager. The events
// need the manager component itself, hence the warning when that is gone.
void BattleManager::Clean()
{
    if (gridManager) gridManager->ClearGraphs();
    if (turnManager) turnManager->Clean();
    Config::Search::Clean();
    if (BattleManager* manager = battle.Get()) {
        // A fresh object drops all registered hooks together; a start routine already running goes
        // on with its own copy of them.
        manager->events = std::make_shared<BattleEvents>();
    } else {
        Engine::Log::Warning("[BattleManager] Clean without the battle manager: its battle-start hooks are not reset");
    }
    despawnedNodesGuid = {};
    UI::InputEvents::Clean();
}

// --- Component life ---

BattleManager::BattleManager() : events(std::make_shared<BattleEvents>()) {}

BattleManager::~BattleManager() = default;

void BattleManager::LoadFields(const Engine::FieldReader& fields)
{
    // The present value serves as the fallback, so a field that is not given keeps its default.
    refEngine3D = fields.GetString("refEngine3D", refEngine3D);
    refOrbdroneDefaultPoints = fields.GetString("refOrbdroneDefaultPoints", refOrbdroneDefaultPoints);
}

void BattleManager::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    const Engine::GameObject& owner = *GetGameObject();
    Engine::ChildPath::Check<Brasswick::Rendering::Engine3D>(fields, owner, "refEngine3D", refEngine3D, "Engine3D");
    Engine::ChildPath::Check<Entities::NodeOrbdronePoints>(fields, owner, "refOrbdroneDefaultPoints",
                                                          refOrbdroneDefaultPoints, "NodeOrbdronePoints");
}

void BattleManager::Awake()
{
    Engine::GameObject* self = GetGameObject();
    self->SetActive(false);
    // Logs a path that leads nowhere and returns null, so Awake carries on and the matching static
    // ends up null instead of keeping an old reference.
    const auto find = [self](const std::string& path, const char* field) -> Engine::GameObject* {
        Engine::GameObject* found = Engine::ChildPath::FindObject(*self, path);
        if (!found) Engine::Log::Warning(std::string("[BattleManager] '") + self->Name() + "' names no object in " + field);
        return found;
    };
    Engine::GameObject* rig = find(refEngine3D, "refEngine3D");
    engine3D = rig ? rig->GetComponent<Brasswick::Rendering::Engine3D>() : nullptr;
    Engine::GameObject* points = find(refOrbdroneDefaultPoints, "refOrbdroneDefaultPoints");
    orbdroneDefaultPoints = points ? points->GetComponent<Entities::NodeOrbdronePoints>() : nullptr;
    go = self;
    battle = this;
    despawnedNodesGuid = {};
}

void BattleManager::OnDestroy()
{
    // Must come before battle is reset: Clean reaches the hooks through it, and would otherwise
    // warn and leave them in place.
    Clean();
    engine3D = nullptr;
    go.Reset();
    battle.Reset();
    despawnedNodesGuid = {};
}

} // namespace Cindral::Dungeon::Battle
