/*
 * Previews an area taunt by lighting cells, showing a text over the owner and marking the enemies
 * found. Initialize stores the buff and the search, and ShowUI and HideUI both work from that
 * stored state. Because HideUI undoes what the current search describes, the search must not be
 * replaced while its display is still up.
 */
#include "tasks/abilities/TaskSkillAreaTauntPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/TaskConfig.h"
#include "data/BuffAggro.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/abilities/AbilityReach.h"
#include "tasks/abilities/AreaTaunt.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr float kUntilHidden = -1.0f;
}

TaskSkillAreaTauntPrepare::TaskSkillAreaTauntPrepare() = default;
TaskSkillAreaTauntPrepare::TaskSkillAreaTauntPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}
TaskSkillAreaTauntPrepare::~TaskSkillAreaTauntPrepare() = default;

Brasswick::Engine::Routine TaskSkillAreaTauntPrepare::Initialize()
{
    // Read before ShowUI, which builds the text over the owner from this field.
    buff = AreaTaunt::ReadBuff(GetSkill());
    // Clears the display of an earlier initialisation while the old search is still held; after
    // the next line its cells and marks could no longer be found. On the first run the search is
    // null and only the text is hidden.
    HideUI();
    search = AbilityReach::Search(item, GetSkill());
    ShowUI();
    co_return;
}

void TaskSkillAreaTauntPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    // Follows the base activation and switches off the INTERACT subtask for the aim.
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillAreaTauntPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    // The search and buff are kept, so the getters still answer after deactivation.
    HideUI();
}

void TaskSkillAreaTauntPrepare::ShowUI()
{
    if (search) AppendStep(AbilityReach::Cells(*search, Entities::ColorConstant::gridNodeEnemyColor));
    // Appended even without a search: the text depends on the buff, not on the reach.
    AppendStep(AreaTaunt::Text(item, buff.get(), kUntilHidden));
    if (!search) return;
    for (const auto& result : search->GetTargets()) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(result->GetTarget()));
    }
}

void TaskSkillAreaTauntPrepare::HideUI()
{
    if (search) AppendStep(AbilityReach::HideCells(*search));
    AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(item));
    if (!search) return;
    // Walks the same stored targets that ShowUI marked, so selections and removals pair up one to
    // one.
    for (const auto& result : search->GetTargets()) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(result->GetTarget()));
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
