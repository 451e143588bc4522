/*
 * Resolves a skill into the attack object that will stage it, falling back on the default swing or
 * giving null for an unsuitable template. The default receives attacker and targets through its
 * constructor, a template's object through its setters. The factory keeps its own members, so it
 * can be asked again.
 */
#include "actions/ActionINodeAttackFactory.h"

#include "actions/ActionINodeAttack.h"
#include "actions/ActionINodeAttackDefault.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTask.h"
#include "platform/core/Log.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeAttackFactory::ActionINodeAttackFactory(Entities::INode* node, IActionINodeAttack::TargetInfos targetInfos,
                                                   Data::ISkill* skill)
    : ActionItem(node), targetInfos(std::move(targetInfos)), skill(skill)
{
}

// The tests run from left to right, each relying on the one before: a null skill gives a null
// task, which must be caught before its members are read.
std::shared_ptr<ActionINodeAttack> ActionINodeAttackFactory::GetTypedAction()
{
    const Data::SkillBehaviourTask* task = skill ? skill->GetBehaviourTask() : nullptr;
    // An attack skill without an attack template swings by default.
    if (!task || !task->IsAttackExecutable() || !task->actionAttack) return std::make_shared<ActionINodeAttackDefault>(item, targetInfos);
    // The template is declared with a wider type, so the cast can fail; a caller has to handle the
    // null returned then.
    auto attack = std::dynamic_pointer_cast<ActionINodeAttack>(task->GetActionAttack());
    if (!attack) {
        // The skill cannot be null at this point, since the task was obtained from it; its asset
        // can, hence the substitute name.
        const auto asset = skill->GetRefSkill();
        Brasswick::Engine::Log::Warning("[ActionINodeAttackFactory] the attack template of skill \"" +
                                        (asset ? asset->name : std::string("(unnamed)")) +
                                        "\" is not an attack action: no attack is shown");
        return nullptr;
    }
    attack->SetNode(item);
    attack->SetTargets(targetInfos);
    return attack;
}

} // namespace Cindral::Dungeon::Actions
