/*
 * Swaps only the flame effect for the 360 one; muzzle, mount and sweep come from the base
 * combustor.
 */
#include "tasks/attacks/TaskSkillUlmarothRobotBrazimorCombustor360Execute.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Attacks::Tasks {

std::string TaskSkillUlmarothRobotBrazimorCombustor360Execute::GetVfx() const
{
    return Effect(&Brasswick::Libraries::VFXLibrary::brazimorCombustorUlmaroth360Attack);
}

} // namespace Cindral::Dungeon::Attacks::Tasks
