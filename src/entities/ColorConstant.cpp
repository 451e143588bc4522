/*
 * Gives the shared colours their values as red, green, blue and alpha fractions from 0 to 1. Some
 * entries repeat the same red, green and blue and differ only in alpha, yet each is a separate
 * object, so changing one leaves its twins as they were.
 */
#include "entities/ColorConstant.h"

namespace Cindral::Dungeon::Entities {

const Brasswick::Engine::Color ColorConstant::health{0.89f, 0.07f, 0.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::healthDark{0.28f, 0.02f, 0.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::armorPhysical{0.82f, 0.8f, 0.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::armorMeleeDark{0.36f, 0.35f, 0.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::armorEnergetic{0.05f, 0.33f, 0.52f, 1.0f};
const Brasswick::Engine::Color ColorConstant::armorEnergeticText{0.3f, 0.886f, 1.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::armorRangeMax{0.0f, 0.1f, 0.18f, 1.0f};
const Brasswick::Engine::Color ColorConstant::disableSkill{0.65f, 0.65f, 0.65f, 1.0f};
const Brasswick::Engine::Color ColorConstant::defaultWorldColor{0.29f, 0.91f, 0.8f, 1.0f};
// Byte channels scaled by 255: 122 becomes about 0.478. The f suffix matters, since the integer
// division 122 / 255 would give 0.
const Brasswick::Engine::Color ColorConstant::defaultSpawnColor{122.0f / 255.0f, 191.0f / 255.0f, 115.0f / 255.0f, 1.0f};
// Alpha 0.1 makes this a faint tint, while cognitionUIColor is a similar orange at full opacity.
const Brasswick::Engine::Color ColorConstant::cognitionWorldColor{1.0f, 0.58f, 0.07f, 0.1f};
const Brasswick::Engine::Color ColorConstant::cognitionUIColor{1.0f, 156.0f / 255.0f, 49.0f / 255.0f, 1.0f};
// The same blue returns in gridNodeAllyColor at alpha 0.4 and shieldColor at 0.25.
const Brasswick::Engine::Color ColorConstant::cognitionNoCost{0.023f, 0.29f, 0.655f, 1.0f};
const Brasswick::Engine::Color ColorConstant::cognitionCost{1.0f, 1.0f, 188.0f / 255.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::freeActionUse{0.25f, 0.85f, 0.14f, 1.0f};
const Brasswick::Engine::Color ColorConstant::supportColor{1.0f, 0.93f, 0.035f, 0.18f};
const Brasswick::Engine::Color ColorConstant::attackColor{0.51f, 0.0f, 0.0f, 0.9f};
// The red of attackColor with alpha 0.4 instead of 0.9.
const Brasswick::Engine::Color ColorConstant::gridNodeEnemyColor{0.51f, 0.0f, 0.0f, 0.4f};
const Brasswick::Engine::Color ColorConstant::gridNodeAllyColor{0.023f, 0.29f, 0.655f, 0.4f};
const Brasswick::Engine::Color ColorConstant::shieldColor{0.023f, 0.29f, 0.655f, 0.25f};
const Brasswick::Engine::Color ColorConstant::msgActionStandard{0.5f, 0.5f, 0.5f, 1.0f};
// White at about 0.78 alpha (200 / 255), whereas msgActionStandard is an opaque grey.
const Brasswick::Engine::Color ColorConstant::msgActionForbidden{1.0f, 1.0f, 1.0f, 200.0f / 255.0f};
const Brasswick::Engine::Color ColorConstant::vexil{0.0f, 1.0f, 0.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::data{0.0f, 168.0f / 255.0f, 156.0f / 255.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::upData{0.1f, 0.83f, 0.1f, 1.0f};
// Equal to health in all four channels, but not linked to it.
const Brasswick::Engine::Color ColorConstant::downData{0.89f, 0.07f, 0.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::materialLumivellColorAlly{0.48f, 0.91f, 1.0f, 1.0f};
const Brasswick::Engine::Color ColorConstant::materialLumivellColorEnemy{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace Cindral::Dungeon::Entities
