#include "tasks/unitturn/TaskINodeSkillableSkillMoveExecute.h"

#include "actions/ActionNodePlayerTacticalPointSpend.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeUtils.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/unitturn/TaskINodeSkillableMove.h"

#include <cmath>
#include <string>
#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

Data::ISkill* MoveSkillOf(Entities::INodeSkillable* unit)
{
    return unit ? unit->GetSkills().GetSkillMove().get() : nullptr;
}

// The commander's walk-start sound, empty when it has no identity or sound.
std::string WalkStartSound(Entities::INodeSkillable* unit)
{
    const auto* controllable = dynamic_cast<const Entities::INodeControllable*>(unit);
    const auto* commander = controllable ? dynamic_cast<const Entities::Forgewright*>(controllable->GetEntity()) : nullptr;
    const auto info = commander && commander->data ? commander->data->GetInfo() : nullptr;
    return info ? info->sfxWalkStart : std::string();
}

// The campaign's price of the next extra move; the default settings' without a campaign.
int ExtraMovementCost(int extraMovesDone)
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    if (state && state->dataStarhold) return state->dataStarhold->Settings().GetExtraMovementCost(extraMovesDone);
    return Saves::SaveDataStarholdSettings::GetDefault()->GetExtraMovementCost(extraMovesDone);
}

} // namespace

TaskINodeSkillableSkillMoveExecute::TaskINodeSkillableSkillMoveExecute(Entities::INodeSkillable* unit, Grids::GridPath path)
    : TaskINodeSkillableSkillExecute(unit, MoveSkillOf(unit)), path(std::move(path)), skillMove(MoveSkillOf(unit))
{
}

TaskINodeSkillableSkillMoveExecute& TaskINodeSkillableSkillMoveExecute::SetForceUse(bool value)
{
    forceUse = value;
    return *this;
}

Brasswick::Engine::Routine TaskINodeSkillableSkillMoveExecute::Execute()
{
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    if (!item) co_return;
    if (!skillMove) {
        Brasswick::Engine::Log::Error("TaskINodeSkillableSkillMoveExecute: the unit has no move skill; nothing walked");
        co_return;
    }
    if (item->GetGridNode() == path.GetLast()) co_return;
    if (Entities::INodeExtensions::IsForgewright(item)) {
        Entities::Node* node = item->Get();
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(
            WalkStartSound(item), node ? node->GetGameObject() : nullptr));
    }
    baseMovementRange = item->GetAttributes().GetValue<Data::AttributeMovementRangeMax>(&skillMove->GetConstraints());
    const Data::SkillData* data = skillMove->GetData();
    nbUse = data ? data->nbUse : 0.0f;
    nbUseInTurn = data ? data->nbUseInTurn : 0;
    co_yield Task::Execute(std::make_shared<TaskINodeSkillableMove>(item, skillMove, std::move(path),
                                                                    [this](float distance) { OnMove(distance); }));
    co_yield TaskINodeSkillableSkillExecute::Execute();
    if (Config::SearchAllConstraints::Dead(item)) co_return;
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
}

float TaskINodeSkillableSkillMoveExecute::RoundStep(float distance)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(distance) * 100.0) / 100.0);
}

void TaskINodeSkillableSkillMoveExecute::OnMove(float distance)
{
    nbUse += RoundStep(distance);
    // A unit without a positive range would start uses without end: it counts none.
    if (baseMovementRange <= 0.0f) return;
    while (nbUse > baseMovementRange) {
        nbUse -= baseMovementRange;
        ++nbUseInTurn;
        if (item && item->CanUseTacticalPoint()) {
            AddAction(std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(
                item->GetNodePlayer(), item, ExtraMovementCost(nbUseInTurn - 1), true));
        }
    }
}

int TaskINodeSkillableSkillMoveExecute::GetNbUseInTurn() const
{
    return forceUse ? TaskINodeSkillableSkillExecute::GetNbUseInTurn() : nbUseInTurn;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
