/*
 * Plays one burst of the fireball from target search to hidden health bar. Execute waits for the
 * timeline to empty, searches once, queues the area effect and hands the found targets to
 * OrrivaxFireballAreaHits, which deals with the strikes. It then waits for an empty timeline again
 * before it takes the bar down.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticExecute.h"

#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "tasks/enemy/OrrivaxFireballAreaHits.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveVexilOrrivaxFireballStaticExecute::CanExecute(Entities::INodeInteractive* /*fireball*/)
{
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveVexilOrrivaxFireballStaticExecute::Execute()
{
    if (!nodeInteractive) co_return;
    Entities::NodeVexilOrrivaxFireballStatic* fireball = nodeInteractive;
    // Lets the steps already queued play out first, so the search below sees the board after them.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    Data::SkillContainer* skills = fireball->FindSkills();
    const std::shared_ptr<Data::ISkill> skill = skills ? skills->Get(Data::SkillBehaviourTag::TAG::ORRIVAX_FIREBALL_STATIC_AREA) : nullptr;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(fireball, -1.0f));

    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    // Each link may be null, so a missing container, skill, targeting behaviour or rule all end in
    // the one error branch below.
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>> targets;
    if (rule) {
        Grids::TargetDestroyableSearch search(fireball, rule);
        search.SearchTarget(false);
        targets = search.GetTargets();
    } else {
        // Not an early exit: the target list stays empty, and the effect, the wait and the hiding
        // of the bar still follow.
        Brasswick::Engine::Log::Error("Static fireball " + Config::NodeName::Of(fireball) +
                                      " has no ORRIVAX_FIREBALL_STATIC_AREA skill with a targeting rule: it burns nothing");
    }

    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string effect = library ? library->orrivaxFireballStaticArea : std::string();
    AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effect, fireball->GetCenterPosition()));
    // The skill is lent as a raw pointer; the local shared_ptr keeps it alive while the hits run.
    co_yield Enemy::Tasks::OrrivaxFireballAreaHits::Run(*this, fireball, skill.get(), targets);

    // Without this wait the bar could be told to hide while the burst is still playing.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    if (targets.empty()) AppendStep(std::make_shared<Blackbox::Steps::StepWait>(NO_TARGET_WAIT));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(fireball));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
