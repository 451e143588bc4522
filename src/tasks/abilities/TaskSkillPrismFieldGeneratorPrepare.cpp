/*
 * Previews the reach of the field during the aim and removes it afterwards. Initialize gets the
 * search for the owner and skill and, when there is one, queues the disc and the cells through
 * ShowUI. Deactivate undoes both through HideUI, which relies on the same id and the same search.
 */
#include "tasks/abilities/TaskSkillPrismFieldGeneratorPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/TaskConfig.h"
#include "entities/ColorConstant.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilityReach.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDObjectHide.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
// The disc is shown and hidden by this id, so ShowUI and HideUI have to share it.
constexpr const char* kShieldId = "Shield";
} // namespace

TaskSkillPrismFieldGeneratorPrepare::TaskSkillPrismFieldGeneratorPrepare() = default;
TaskSkillPrismFieldGeneratorPrepare::TaskSkillPrismFieldGeneratorPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}
TaskSkillPrismFieldGeneratorPrepare::~TaskSkillPrismFieldGeneratorPrepare() = default;

Brasswick::Engine::Routine TaskSkillPrismFieldGeneratorPrepare::Initialize()
{
    // Hides any earlier preview while the old search is still held, since the cells are hidden
    // through it. On a first run search is null and only the disc's hide step is queued.
    HideUI();
    search = AbilityReach::Search(item, GetSkill());
    if (!search) {
        Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(GetSkill()) +
                                      "\": no target behaviour with a first rule; the field's reach is not shown");
        co_return;
    }
    ShowUI();
}

void TaskSkillPrismFieldGeneratorPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillPrismFieldGeneratorPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    HideUI();
}

void TaskSkillPrismFieldGeneratorPrepare::ShowUI()
{
    AppendStep(AbilityReach::Disc(kShieldId, &Brasswick::Libraries::ShapeLibrary::prefabShieldRadius, item, GetSkill()));
    // Initialize stops before ShowUI when there is no search, but a direct call without one still
    // queues the disc, just not the cells.
    if (search) AppendStep(AbilityReach::Cells(*search, Entities::ColorConstant::shieldColor));
}

void TaskSkillPrismFieldGeneratorPrepare::HideUI()
{
    AppendStep(std::make_shared<Timelines::StepHUDObjectHide>(kShieldId));
    if (search) AppendStep(AbilityReach::HideCells(*search));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
