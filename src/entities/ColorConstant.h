/*
 * Declares the shared colours as static constants whose values live in ColorConstant.cpp. A
 * changed value therefore recompiles that source file alone, and a new colour needs both a
 * declaration here and a definition there, or its use fails to link.
 */
#pragma once

#include "platform/util/Color.h"

namespace Cindral::Dungeon::Entities {

// The fixed colours of the HUD, the interface and the data-net materials.
class ColorConstant {
public:
    static const Brasswick::Engine::Color health;
    static const Brasswick::Engine::Color healthDark;
    static const Brasswick::Engine::Color armorPhysical;
    static const Brasswick::Engine::Color armorMeleeDark;
    static const Brasswick::Engine::Color armorEnergetic;
    // A lighter blue than armorEnergetic, so the two are not interchangeable.
    static const Brasswick::Engine::Color armorEnergeticText;
    static const Brasswick::Engine::Color armorRangeMax;
    static const Brasswick::Engine::Color disableSkill;
    static const Brasswick::Engine::Color defaultWorldColor;
    static const Brasswick::Engine::Color defaultSpawnColor;
    // Nearly transparent, unlike the opaque cognitionUIColor.
    static const Brasswick::Engine::Color cognitionWorldColor;
    static const Brasswick::Engine::Color cognitionUIColor;
    static const Brasswick::Engine::Color cognitionNoCost;
    static const Brasswick::Engine::Color cognitionCost;
    static const Brasswick::Engine::Color freeActionUse;
    static const Brasswick::Engine::Color supportColor;
    static const Brasswick::Engine::Color attackColor;
    // The two grid node colours share alpha 0.4, so what lies beneath them can show through when
    // blended.
    static const Brasswick::Engine::Color gridNodeEnemyColor;
    static const Brasswick::Engine::Color gridNodeAllyColor;
    static const Brasswick::Engine::Color shieldColor;
    static const Brasswick::Engine::Color msgActionStandard;
    static const Brasswick::Engine::Color msgActionForbidden;
    static const Brasswick::Engine::Color vexil;
    static const Brasswick::Engine::Color data;
    // Green for upData and red for downData, both opaque.
    static const Brasswick::Engine::Color upData;
    static const Brasswick::Engine::Color downData;
    static const Brasswick::Engine::Color materialLumivellColorAlly;
    static const Brasswick::Engine::Color materialLumivellColorEnemy;
};

} // namespace Cindral::Dungeon::Entities
