#pragma once

#include "data/AttributeWeaponCognitionCost.h"
#include "data/BuffWeaponCostFree.h"
#include "data/I2LocNumberText.h"
#include "data/SkillI2LocOwnerBuffableInitialize.h"

namespace Cindral::Dungeon::Attacks {

// The weapon cognition cost a free-weapon buff sets: its last cost modifier, as a real; "0"
// when it holds none.
class SkillI2LocOwnerBuffableInitializeCognitionFreedom
    : public SkillI2LocOwnerBuffableInitialize<Data::BuffWeaponCostFree> {
public:
    void SetData(const Data::BuffWeaponCostFree& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        std::string text = "0";
        for (const auto& modifier : buff.GetModifiers()) {
            if (dynamic_cast<const Data::AttributeWeaponCognitionCost*>(modifier.get())) {
                text = Data::I2LocNumberText::Real(modifier->GetValue());
            }
        }
        Write(param, valueUsedForPlural, std::move(text));
    }
};

} // namespace Cindral::Dungeon::Attacks
