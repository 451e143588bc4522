#include "actions/AttackActionTypes.h"

#include "actions/ActionNodeForgewrightAttack.h"

namespace Cindral::Dungeon::Actions {

const Blackbox::ClassTable<IActionINodeAttack>& AttackActionTypes::Get()
{
    static const auto table = Blackbox::ClassTable<IActionINodeAttack>::Of<ActionNodeForgewrightAttack>("AttackActionTypes");
    return table;
}

} // namespace Cindral::Dungeon::Actions
