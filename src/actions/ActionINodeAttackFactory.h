#pragma once

#include "actions/IActionINodeAttack.h"
#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactoryOf.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Actions {

class ActionINodeAttack;

// Picks the attack of one use of a skill when it is added: a fresh object of the class the
// skill's asset names as its attack template (a commander's already given the skill's slot),
// else the default swing. Given the attacker and the factory's targets either way.
class ActionINodeAttackFactory : public Blackbox::Actions::ActionItem<Entities::INode*>,
                                 public Blackbox::Actions::IActionFactoryOf<ActionINodeAttack> {
public:
    ActionINodeAttackFactory(Entities::INode* node, IActionINodeAttack::TargetInfos targetInfos, Data::ISkill* skill);

    // Null, with a warning naming the skill, when the template's class is not an attack.
    std::shared_ptr<ActionINodeAttack> GetTypedAction() override;
    std::shared_ptr<ActionINodeAttack> GetAttack() { return GetTypedAction(); }
    void ManageGameEffects() override {}
    void ManageSteps() override {}

private:
    IActionINodeAttack::TargetInfos targetInfos;
    Data::ISkill* skill;
};

} // namespace Cindral::Dungeon::Actions
