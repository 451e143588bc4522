/*
 * Writes a fixed set of health and armour numbers to a unit's life bar at start. The numbers are
 * those given to the constructor, so a change to the unit between queuing and playing does not
 * alter what is shown.
 */
#include "timelines/StepHUDINodeDestroyableHealthSet.h"

#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

// The name is taken here, so GetUnitName answers without going back to the unit.
StepHUDINodeDestroyableHealthSet::StepHUDINodeDestroyableHealthSet(Entities::INodeDestroyable* unit, int health,
                                                                   int healthMax, int armorPhysical, int armorPhysicalMax,
                                                                   int armorEnergetic, int armorEnergeticMax)
    : bar(unit),
      unitName(Config::NodeName::Of(unit)),
      health(health),
      healthMax(healthMax),
      armorPhysical(armorPhysical),
      armorPhysicalMax(armorPhysicalMax),
      armorEnergetic(armorEnergetic),
      armorEnergeticMax(armorEnergeticMax)
{
}

void StepHUDINodeDestroyableHealthSet::Start()
{
    if (auto* b = LifeBar(bar)) {
        b->SetHealth(health, healthMax, false);
        // Only the current armour values reach the bar; their maxima are kept for GetValues.
        b->SetArmorPhysical(armorPhysical);
        b->SetArmorEnergetic(armorEnergetic);
    }
}

} // namespace Cindral::Dungeon::Timelines
