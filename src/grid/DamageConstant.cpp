/*
 * Looks up display colours for damage types without keeping any state.
 */
#include "grid/DamageConstant.h"

#include "entities/ColorConstant.h"
#include "platform/util/Color.h"

namespace Cindral::Dungeon::Grids {

Brasswick::Engine::Color DamageConstant::GetColor(DAMAGE_TYPE type)
{
    switch (type) {
    case DAMAGE_TYPE::HEALTH_PHYSICAL: return Entities::ColorConstant::armorPhysical;
    case DAMAGE_TYPE::HEALTH_ENERGETIC: return Entities::ColorConstant::armorEnergetic;
    case DAMAGE_TYPE::HEALTH: return Entities::ColorConstant::health;
    // PHYSICAL, ENERGETIC, the other armour types, ALL, HEALTH_RANDOM, NONE and unlisted values
    // all get white.
    default: return Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

} // namespace Cindral::Dungeon::Grids
