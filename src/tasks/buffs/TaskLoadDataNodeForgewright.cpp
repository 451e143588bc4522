#include "tasks/buffs/TaskLoadDataNodeForgewright.h"

#include "blackbox/StepCallback.h"
#include "entities/EntityLife.h"
#include "entities/NodeConfig.h"
#include "entities/NodeForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/animation/Animator.h"

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

using AnimatorRef = Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator>;

AnimatorRef AnimatorOf(Entities::NodeForgewright& unit)
{
    return AnimatorRef(unit.model ? unit.model->Animator() : nullptr);
}

} // namespace

TaskLoadDataNodeForgewright::TaskLoadDataNodeForgewright(Entities::NodeForgewright* unit) : TaskItem(unit) {}

Brasswick::Engine::Routine TaskLoadDataNodeForgewright::Execute()
{
    Entities::NodeForgewright* unit = item.Get();
    if (!unit || !unit->IsReviveable()) co_return;
    const AnimatorRef animator = AnimatorOf(*unit);
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([animator] {
        if (Brasswick::Engine::Animator* found = animator.Get()) found->SetFloat("Reanimate_State", 1.0f);
    }));
    const Entities::EntityLife* life = unit->GetLife();
    if (life && life->Get(Entities::EntityLife::TYPE::HEALTH) > 0) co_return;
    const std::string trigger = Entities::NodeConfig::ToString(Entities::NodeConfig::TRIGGER::Hurt_Melee_Death);
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([animator, trigger] {
        if (Brasswick::Engine::Animator* found = animator.Get()) found->SetTrigger(trigger);
    }));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
