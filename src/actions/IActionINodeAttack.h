#pragma once

namespace Cindral::Dungeon::Actions {

// An attack action, whose class a skill names as its attack template: each attack of the skill
// makes a new one. (Its attacker, targets and choreography come with the attack actions.)
class IActionINodeAttack {
public:
    virtual ~IActionINodeAttack() = default;
};

} // namespace Cindral::Dungeon::Actions
