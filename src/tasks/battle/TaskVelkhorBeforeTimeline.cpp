/*
 * Darkens and hides the parts of a room that belong to absent lords, working from paths read as
 * scene fields. LoadFields stores a door path and an optional hide list per lord, CheckFieldPaths
 * tests those strings against the owner, and ResolvePaths turns them into the references that
 * Execute uses, so loading has to come first and resolving before execution. The four lords with a
 * part of the room share the helpers LoadLord, CheckLord, ResolveLord and Dim. Execute also
 * changes state outside the task: the pillars' life and the opening timeline of the battle's room.
 */
#include "tasks/battle/TaskVelkhorBeforeTimeline.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarModel.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"

#include <typeinfo>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

namespace Engine = Brasswick::Engine;
using Search = Config::SearchINodeDestroyableFactory;

// The lord's door goes dark and its objects are hidden; false when it has no door to dim.
bool Dim(const TaskVelkhorBeforeTimeline::Door& door, const TaskVelkhorBeforeTimeline::Objects& hide)
{
    Engine::Renderer* renderer = door.Get();
    // Without a door the listed objects are left as they are too, and the false result keeps
    // Execute from touching the pillars.
    if (!renderer) return false;
    // A door whose renderer gives no material still counts as dimmed: its objects are hidden and
    // the result is true.
    if (const auto material = renderer->GetMaterial()) material->SetFloat(TaskVelkhorBeforeTimeline::EMISSION_INTENSITY, 0.0f);
    if (hide) {
        for (const auto& handle : *hide) {
            if (Engine::GameObject* object = handle.Get()) object->SetActive(false);
        }
    }
    return true;
}

// The pillars lose their light and their health, with none of a death's consequences.
void SwitchOffPillars()
{
    for (Entities::INodeDestroyable* destroyable : Search::GetAllActiveAlive()) {
        auto* pillar = dynamic_cast<Entities::NodeAshbaradPillar*>(destroyable);
        // The cast alone would also accept classes derived from NodeAshbaradPillar; the typeid
        // test narrows the match to exactly that class, so a derived pillar keeps its light and
        // health.
        if (!pillar || typeid(*pillar) != typeid(Entities::NodeAshbaradPillar)) continue;
        if (Entities::NodeAshbaradPillarModel* model = pillar->GetModel()) model->Disable();
        if (Entities::EntityLife* life = pillar->GetLife()) life->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    }
}

void LoadLord(const Engine::FieldReader& fields, const char* door, const char* hide, std::string& doorPath,
              std::optional<std::vector<std::string>>& hidePaths)
{
    doorPath = fields.GetString(door, "");
    // An absent list leaves the optional unset in a fresh task, while a list that is present but
    // empty sets it to an empty vector. Both end up hiding nothing.
    if (fields.Has(hide)) hidePaths = fields.GetStringList(hide);
}

void CheckLord(const Engine::FieldReader& fields, const Engine::GameObject& owner, const char* door, const char* hide,
               const std::string& doorPath, const std::optional<std::vector<std::string>>& hidePaths)
{
    Engine::ChildPath::Check<Engine::Renderer>(fields, owner, door, doorPath, "Renderer");
    if (!hidePaths) return;
    for (const std::string& path : *hidePaths) {
        // Reported under the list's field name. An empty door path gets no such test here and is
        // left to ChildPath::Check.
        if (path.empty()) fields.Fail(hide, "an empty path names no object");
        Engine::ChildPath::CheckObject(fields, owner, hide, path);
    }
}

void ResolveLord(const Engine::GameObject& owner, const std::string& doorPath, const std::optional<std::vector<std::string>>& hidePaths,
                 TaskVelkhorBeforeTimeline::Door& door, TaskVelkhorBeforeTimeline::Objects& hide)
{
    door = Engine::ChildPath::Find<Engine::Renderer>(owner, doorPath);
    if (!hidePaths) return;
    // Built aside and moved in as a whole, one handle per path in the listed order. Dim tests each
    // handle before use, so one that points at nothing is skipped there.
    std::vector<Engine::ObjectRef<Engine::GameObject>> resolved;
    for (const std::string& path : *hidePaths) resolved.emplace_back(Engine::ChildPath::FindObject(owner, path));
    hide = std::move(resolved);
}

} // namespace

Brasswick::Engine::Routine TaskVelkhorBeforeTimeline::Execute()
{
    // Tirzhel's presence counts only towards the test at the end. With Tirzhel alone in the
    // battle, all four doors are dimmed and yet the opening timeline stays.
    const bool sethnar = Search::GetNodeLordSethnar() != nullptr;
    const bool morkhal = Search::GetNodeLordMorkhal() != nullptr;
    const bool tirzhel = Search::GetNodeLordTirzhel() != nullptr;
    const bool ashbarad = Search::GetNodeLordAshbarad() != nullptr;
    const bool quthran = Search::GetNodeLordQuthran() != nullptr;

    if (!sethnar) Dim(doorSethnar, sethnarObjectsToHide);
    if (!morkhal) Dim(doorMorkhal, morkhalObjectsToHide);
    // The order matters: Dim runs only when Ashbarad is absent, and the pillars are switched off
    // only when Dim found a door. An unresolved door therefore leaves the pillars lit and at their
    // health.
    if (!ashbarad && Dim(doorAshbarad, ashbaradObjectsToHide)) SwitchOffPillars();
    if (!quthran) Dim(doorQuthran, quthranObjectsToHide);

    if (!sethnar && !morkhal && !tirzhel && !ashbarad && !quthran) {
        // The launch plays no opening cutscene when the room has none.
        if (Exploration::Room* room = BattleManager::room) room->timelineStart = nullptr;
    }
    // The body never waits; co_return is what makes it a coroutine, as the Routine result
    // requires.
    co_return;
}

void TaskVelkhorBeforeTimeline::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The same field names are repeated in CheckFieldPaths, so renaming one means changing both
    // places.
    LoadLord(fields, "doorSethnar", "sethnarObjectsToHide", sethnarPaths.door, sethnarPaths.hide);
    LoadLord(fields, "doorMorkhal", "morkhalObjectsToHide", morkhalPaths.door, morkhalPaths.hide);
    LoadLord(fields, "doorAshbarad", "ashbaradObjectsToHide", ashbaradPaths.door, ashbaradPaths.hide);
    LoadLord(fields, "doorQuthran", "quthranObjectsToHide", quthranPaths.door, quthranPaths.hide);
}

void TaskVelkhorBeforeTimeline::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields,
                                                const Brasswick::Engine::GameObject& owner) const
{
    CheckLord(fields, owner, "doorSethnar", "sethnarObjectsToHide", sethnarPaths.door, sethnarPaths.hide);
    CheckLord(fields, owner, "doorMorkhal", "morkhalObjectsToHide", morkhalPaths.door, morkhalPaths.hide);
    CheckLord(fields, owner, "doorAshbarad", "ashbaradObjectsToHide", ashbaradPaths.door, ashbaradPaths.hide);
    CheckLord(fields, owner, "doorQuthran", "quthranObjectsToHide", quthranPaths.door, quthranPaths.hide);
}

void TaskVelkhorBeforeTimeline::ResolvePaths(const Brasswick::Engine::GameObject& owner)
{
    // Reads only the stored paths, so it has no effect on the references of a lord's list that was
    // never given.
    ResolveLord(owner, sethnarPaths.door, sethnarPaths.hide, doorSethnar, sethnarObjectsToHide);
    ResolveLord(owner, morkhalPaths.door, morkhalPaths.hide, doorMorkhal, morkhalObjectsToHide);
    ResolveLord(owner, ashbaradPaths.door, ashbaradPaths.hide, doorAshbarad, ashbaradObjectsToHide);
    ResolveLord(owner, quthranPaths.door, quthranPaths.hide, doorQuthran, quthranObjectsToHide);
}

} // namespace Cindral::Dungeon::Battle::Tasks
