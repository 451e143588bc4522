#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

#include <array>
#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Sets the values of a unit's life bar: health and its maximum, physical armour and energetic
// armour (their maxima play no part on the bar).
class StepHUDINodeDestroyableHealthSet : public StepHUDMark {
public:
    StepHUDINodeDestroyableHealthSet(Entities::INodeDestroyable* unit, int health, int healthMax, int armorPhysical,
                                     int armorPhysicalMax, int armorEnergetic, int armorEnergeticMax);

    const std::string& GetUnitName() const { return unitName; }
    // Health, its maximum, physical armour, its maximum, energetic armour, its maximum.
    std::array<int, 6> GetValues() const
    {
        return {health, healthMax, armorPhysical, armorPhysicalMax, armorEnergetic, armorEnergeticMax};
    }

protected:
    void Start() override;

private:
    UnitLifeBar bar;
    std::string unitName;
    int health;
    int healthMax;
    int armorPhysical;
    int armorPhysicalMax;
    int armorEnergetic;
    int armorEnergeticMax;
};

} // namespace Cindral::Dungeon::Timelines
