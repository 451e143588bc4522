/*
 * Turns a hit that emptied its target's health into a knock-out or a disintegration. Execute
 * decides whether there is a kill to resolve, Kill picks the course by the kind of unit, and End
 * refreshes the killer after a knock-out. On every course the killed action is added before the
 * life update, OnExecute is raised next, and the fall or the disintegration comes last. All the
 * routines read the same hit info, both for the attacker and for the event.
 */
#include "tasks/unitturn/TaskINodeSkillableKill.h"

#include "actions/ActionINodeDestroyableKilledFactory.h"
#include "actions/ActionINodeDestroyableKilledForgewrightRevivable.h"
#include "blackbox/StepWait.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUtils.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/buffs/TaskBuffReanimationProtocol.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeDestroyableKnockOut.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"

#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Entities::INodeExtensions;

// The hit's attacker; none for a trap or a damage over time.
Entities::INodeSkillable* SourceOf(const Grids::IHitInfo& hit)
{
    return hit.GetInfo() ? hit.GetInfo()->Source() : nullptr;
}

// The reaction pass for a death, naming both sides. The source is null when the hit has no
// attacker, and is passed on as it is.
std::shared_ptr<Battle::Tasks::TaskBattleGlobalRefresh> KillPass(Entities::INodeSkillable* source,
                                                                  Entities::INodeDestroyable* target)
{
    auto pass = std::make_shared<Battle::Tasks::TaskBattleGlobalRefresh>();
    pass->SetKill(source, target);
    return pass;
}

} // namespace

TaskINodeSkillableKill::TaskINodeSkillableKill(Entities::INodePlayer* killer, std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : TaskItem(killer), hitInfo(std::move(hitInfo))
{
}

TaskINodeSkillableKill& TaskINodeSkillableKill::SetForceSkill()
{
    forceKill = true;
    return *this;
}

Brasswick::Engine::Routine TaskINodeSkillableKill::Execute()
{
    // A missing hit, info or target ends the task with no effect, so the routines below can
    // dereference hitInfo without testing it again.
    Entities::INodeDestroyable* target = hitInfo && hitInfo->GetInfo() ? hitInfo->GetInfo()->GetTarget() : nullptr;
    if (!target) co_return;
    if (!forceKill && !Config::SearchINodeDestroyableConstraints::Dead(target)) co_return;
    co_yield Kill(target);
}

// The two special courses return before the buff removal, which is how their units keep their
// buffs. Both ask for a revivable unit: a commander that cannot be revived takes the ordinary
// course and is disintegrated.
Brasswick::Engine::Routine TaskINodeSkillableKill::Kill(Entities::INodeDestroyable* target)
{
    const bool revivable = target->IsReviveable();
    if (revivable && (INodeExtensions::IsForgewright(target) || INodeExtensions::IsKyrathiForgewright(target))) {
        co_yield KillRevivableForgewright(target);
        co_yield End(true);
        co_return;
    }
    if (revivable && INodeExtensions::IsKyrathiBoss(target)) {
        co_yield KillRevivableKyrathiBoss(target);
        co_yield End(true);
        co_return;
    }

    // Runs while the target still carries its buffs; placed after the loop below, the pass would
    // find them removed.
    co_yield Task::Execute(KillPass(SourceOf(*hitInfo), target));
    AddAction(std::make_shared<Actions::ActionINodeDestroyableKilledFactory>(target));
    if (auto* buffable = dynamic_cast<Entities::INodeBuffable*>(target)) {
        // Newest first; the walk goes on past the buff just removed.
        for (const std::shared_ptr<Data::Buff>& buff : buffable->GetBuffs().Gets()) {
            if (!buff) continue;
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(buffable, buff, buff->instanceNumber));
        }
    }
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableUpdateLife>(target));
    OnExecute.Invoke(*hitInfo);
    // A forced kill is a death, whatever the hit.
    if (revivable && !forceKill && hitInfo->GetHitType() != Grids::DamageConstant::HIT_TYPE::HIT_CRITICAL) {
        co_yield Task::Execute(std::make_shared<TaskINodeDestroyableKnockOut>(target));
        co_yield End(true);
        co_return;
    }
    // Queued ahead of the disintegration, so the steps of that task come after this short pause.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(0.2f));
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableDisintegrate>(target, item));
    co_yield End(false);
}

// Follows the order of Kill with its own killed action and no buff removal. Listeners of OnExecute
// are told before the knock-out task runs.
Brasswick::Engine::Routine TaskINodeSkillableKill::KillRevivableForgewright(Entities::INodeDestroyable* unit)
{
    co_yield Task::Execute(KillPass(SourceOf(*hitInfo), unit));
    AddAction(std::make_shared<Actions::ActionINodeDestroyableKilledForgewrightRevivable>(unit));
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableUpdateLife>(unit));
    OnExecute.Invoke(*hitInfo);
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableKnockOut>(unit));
}

Brasswick::Engine::Routine TaskINodeSkillableKill::KillRevivableKyrathiBoss(Entities::INodeDestroyable* unit)
{
    // The boss's fall draws no reaction pass.
    AddAction(std::make_shared<Actions::ActionINodeDestroyableKilledForgewrightRevivable>(unit));
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableUpdateLife>(unit));
    OnExecute.Invoke(*hitInfo);
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableKnockOut>(unit));
    // Nothing on this course removes buffs, so the protocol can still be looked up after the
    // knock-out. A boss without it simply stays down; with it, the reanimation runs as the last
    // step, on a unit that has already been knocked out.
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
    const auto protocol = buffable ? buffable->GetBuffs().Get<Data::BuffReanimationProtocolBeginTurn>() : nullptr;
    if (!protocol) co_return;
    auto reanimation = std::make_shared<Buffs::Tasks::TaskBuffReanimationProtocol>();
    reanimation->SetBuff(protocol);
    reanimation->SetNodeBuffable(buffable);
    co_yield Task::Execute(reanimation);
}

// The knock-outs pass true and the disintegration passes false, so a full death leaves the
// killer's state as it is.
Brasswick::Engine::Routine TaskINodeSkillableKill::End(bool refresh)
{
    // A trap or a damage over time has no killer to refresh.
    if (!refresh || !item) co_return;
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, false));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
