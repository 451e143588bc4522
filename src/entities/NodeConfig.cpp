#include "entities/NodeConfig.h"

namespace Cindral::Dungeon::Entities {

std::string NodeConfig::ToString(EVENT event)
{
    switch (event) {
    case EVENT::None: return "None";
    case EVENT::Attack_Hit: return "Attack_Hit";
    case EVENT::Attack_Hit_End: return "Attack_Hit_End";
    case EVENT::Death_End: return "Death_End";
    case EVENT::VFX_Attack_Left: return "VFX_Attack_Left";
    case EVENT::VFX_Attack_Left_Loaded: return "VFX_Attack_Left_Loaded";
    case EVENT::VFX_Attack_Right: return "VFX_Attack_Right";
    case EVENT::VFX_Attack_Right_Loaded: return "VFX_Attack_Right_Loaded";
    case EVENT::VFX_Orb: return "VFX_Orb";
    case EVENT::Repair_End: return "Repair_End";
    case EVENT::Jetpack_Ready: return "Jetpack_Ready";
    case EVENT::Jetpack_End: return "Jetpack_End";
    case EVENT::VFX_Attack_Range: return "VFX_Attack_Range";
    case EVENT::Spawn_Mite: return "Spawn_Mite";
    }
    return std::to_string(static_cast<std::int32_t>(event));
}

} // namespace Cindral::Dungeon::Entities
