#pragma once

#include "entities/Faction.h"
#include "hub/Canticle.h"
#include "hub/CanticleI2LocDynamicValue.h"

namespace Cindral::Hub {

// A canticle text value read from the first buff of kind T the canticle gives the player's
// side; the enemy's list is never read. Without a canticle or such a buff the parameter stays
// unset (its placeholder reads empty) and the plural text is left as it was.
template <class T> class CanticleI2LocBuffPlayer : public CanticleI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Canticle* canticle, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        if (!canticle) return param;
        for (const auto& buff : canticle->GetBuffs(Dungeon::Entities::Faction::TYPE::CINDRAL)) {
            if (const T* kind = dynamic_cast<const T*>(buff.get())) {
                Write(param, valueUsedForPlural, GetValue(*kind));
                break;
            }
        }
        return param;
    }

    // The buff's number as text.
    virtual std::string GetValue(const T& buff) const = 0;
};

} // namespace Cindral::Hub
