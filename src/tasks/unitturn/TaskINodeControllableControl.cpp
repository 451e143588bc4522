/*
 * Runs the opening of a unit's control pass in two halves joined by a callback. Execute yields the
 * scans and then gives OnEndChecked to the battle end check. OnEndChecked goes on only if the
 * battle is not over: it updates the points display and the spirit forms of the skills, then
 * starts exactly one control task, for the player or for the AI. Both halves ask
 * IsPlayerControlled, which reads the unit's side afresh.
 */
#include "tasks/unitturn/TaskINodeControllableControl.h"

#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourVessant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/Player.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "helpers/SearchNodeVexilPropsFactory.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleCheckEnd.h"
#include "tasks/buffs/TaskINodeTacticalPointTryCollect.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskNodeVexilPropsScan.h"
#include "tasks/interactive/TaskQuickMetalReset.h"
#include "tasks/unitturn/TaskINodeControllableControlAi.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "timelines/StepUICognitionPointsUpdate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

// A unit without a side counts as not the player's, so OnEndChecked gives it to the AI task; a
// null unit gives false as well.
bool IsPlayerControlled(const Entities::INodeControllable* unit)
{
    const std::shared_ptr<Entities::Player> side = unit ? unit->GetPlayer() : nullptr;
    return side && side->isControllable;
}

// The cell under the position, rounded as the grid rounds; none off the grid (where the grid's
// own lookup would hand back the nearest edge cell, which a hack point outside the room is not).
Grids::GridNode* CellUnder(const Grids::Grid& grid, const glm::vec3& position)
{
    const Grids::GridNode* origin = grid.GetNode(0, 0);
    if (!origin) return nullptr;
    const glm::vec3 offset = position - origin->Position();
    // One cell is one unit wide, counted from the position of cell (0, 0). In the default rounding
    // mode halves go to the even number: 2.4 and 2.5 give 2, 3.5 gives 4. An offset of -0.4 still
    // lands in column 0, while -0.6 gives -1 and is off the grid.
    const float x = std::nearbyint(offset.x);
    const float z = std::nearbyint(offset.z);
    // Tested on the floats, before the casts, because converting a float too large for an int is
    // undefined.
    if (x < 0.0f || z < 0.0f || x >= static_cast<float>(grid.Width()) || z >= static_cast<float>(grid.Depth())) return nullptr;
    return grid.GetNode(static_cast<int>(x), static_cast<int>(z));
}

} // namespace

std::vector<Entities::NodeVexilProps*> TaskINodeControllableControl::GetScannables() const
{
    std::vector<Entities::NodeVexilProps*> scannables;
    if (!Entities::INodeExtensions::IsForgewright(item)) return scannables;
    Grids::GridManager* gridManager = Battle::BattleManager::gridManager;
    const Grids::Grid* grid = gridManager ? gridManager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    if (!grid) return scannables;
    // The search below compares cells by pointer, so a match needs the unit's cells to be nodes of
    // the same 1x1 grid that CellUnder looks in.
    const std::vector<Grids::GridNode*> unitCells = item->GetGridNodes();
    for (Entities::NodeVexilProps* prop : Config::SearchNodeVexilPropsFactory::GetAllNotScanned()) {
        // Props gain their life and the destroyable contract with the interactive objects work;
        // until then nothing marks one indestructible.
        auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(static_cast<Entities::INode*>(prop));
        // A prop that is not destroyable passes; only a destroyable one that fails Active is left
        // out.
        if (destroyable && !Config::SearchINodeDestroyableConstraints::Active(destroyable)) continue;
        for (const auto& hackPosition : prop->hackPositions) {
            if (!hackPosition) continue;
            Grids::GridNode* cell = CellUnder(*grid, hackPosition->Position());
            if (cell && std::find(unitCells.begin(), unitCells.end(), cell) != unitCells.end()) {
                scannables.push_back(prop);
                break;
            }
        }
    }
    return scannables;
}

Brasswick::Engine::Routine TaskINodeControllableControl::Execute()
{
    if (!item) co_return;
    if (IsPlayerControlled(item)) {
        auto* commander = dynamic_cast<Entities::NodeForgewright*>(item);
        // The loop keeps the returned list alive across each co_yield, so a scan cannot add a prop
        // to this pass.
        for (Entities::NodeVexilProps* prop : GetScannables()) {
            const auto record = prop->GetNodeVexilPropsData();
            // A prop without a record is scanned too; only a record that already says so skips it.
            if (record && record->isScanned) continue;
            co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskNodeVexilPropsScan>(prop, commander));
        }
    }
    // The callback captures this, so the task has to stay alive until the check has answered.
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleCheckEnd>(
        [this](bool isEnd) { return OnEndChecked(isEnd); }));
}

Brasswick::Engine::Routine TaskINodeControllableControl::OnEndChecked(bool isEnd)
{
    if (isEnd || !item) co_return;
    for (Entities::INodeDestroyable* destroyable : Config::SearchINodeDestroyableFactory::GetAllActive()) {
        // typeid compares the exact dynamic type, so a class derived from NodeVexilLord does not
        // match here as it would with a dynamic_cast. The null test has to come first, since
        // typeid on a dereferenced null pointer throws.
        if (!destroyable || typeid(*destroyable) != typeid(Entities::NodeVexilLord)) continue;
        if (!Config::SearchAllConstraints::Dead(dynamic_cast<Entities::INode*>(destroyable))) continue;
        // There is no break, so two dead lords run the reset twice.
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskQuickMetalReset>());
    }
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsUpdate>(Exploration::DungeonManager::GetCindral()));
    // Done before either control task starts, so that the skills it works with already have the
    // form of their spirit's state.
    UpdateWeaponSpirits();
    if (IsPlayerControlled(item)) {
        for (Entities::INodeTacticalPointCollectable* collectable :
             Config::SearchINodeTacticalPointCollectableFactory::GetAllCollectable()) {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointTryCollect>(collectable));
        }
        co_yield Task::Execute(std::make_shared<TaskINodeControllableControlMe>(item));
    } else {
        co_yield Task::Execute(std::make_shared<TaskINodeControllableControlAi>(item));
    }
}

// Brings the skills of each spirit item into line with the spirit: the item's data says whether it
// is angry, and the skill's own pair supplies both forms. An item without a main skill or spirit
// data is passed over, and its skills keep the form they have.
void TaskINodeControllableControl::UpdateWeaponSpirits()
{
    const auto skills = item->GetEquipedSkills();
    for (const std::shared_ptr<Data::IEquipment>& equipment : item->GetEquipedEquipments()) {
        if (!equipment || !equipment->Get<Data::EquipmentBehaviourVessant>()) continue;
        const auto skillable = equipment->Get<Data::EquipmentBehaviourSkillable>();
        if (!skillable || !skillable->GetMainSkill()) continue;
        const auto spirit = equipment->GetData<Data::EquipmentBehaviourVessantData>();
        if (!spirit) continue;
        const bool angry = spirit->IsAngry();
        for (const std::shared_ptr<Data::ISkill>& skill : skills) {
            // Ownership goes by the item object itself, so with two weapons of the same kind a
            // skill follows only the one it points to.
            if (!skill || skill->GetEquipment() != equipment.get()) continue;
            const auto pair = skill->Get<Data::SkillBehaviourVessant>();
            if (!pair) continue;
            skill->UpdateSkill(angry ? pair->GetVessantSkill() : pair->GetBaseSkill());
        }
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
