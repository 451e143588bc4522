#pragma once

#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Attacks {

class SkillI2LocDynamicValue;

// A line of a skill's description: a term, fixed parameters authored with it and parameters
// read from the run-time skill it is bound to, every time the line is shown. Written in content
// as {"$type": "SkillI2LocItem", "term": …, "termParams": [{"Name": …, "Value": …}],
// "dynamicParams": [{"$type": "SkillI2LocOwnerBuffableEnergyDamage", "paramName": 3}]}; the
// binding is not saved.
class SkillI2LocItem : public Brasswick::Engine::Serializable, public Brasswick::Localization::ILocalizable {
public:
    SkillI2LocItem();
    SkillI2LocItem(std::string term, std::vector<Brasswick::Localization::I2LocParamValue> termParams,
                   std::vector<std::shared_ptr<SkillI2LocDynamicValue>> dynamicParams = {});
    ~SkillI2LocItem() override;

    std::string term;
    std::vector<Brasswick::Localization::I2LocParamValue> termParams;
    std::vector<std::shared_ptr<SkillI2LocDynamicValue>> dynamicParams;

    // Binds the item to a run-time skill (given as ISkill*); anything else unbinds it.
    void Initialize(const std::any& linkedObject) override;
    std::string GetTerm() const override { return term; }
    // The fixed parameters in order, each setting the plural text, then each dynamic one read
    // from the bound skill; so the last parameter that had a value picks the plural form.
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override;
    std::optional<std::string> ValueUseForPlural() const override { return valueUsedForPlural; }
    void ValueUseForPlural(std::optional<std::string> value) override { valueUsedForPlural = std::move(value); }
    // The skill last bound, or none once it is gone.
    Data::ISkill* GetSkill() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
    // Written while the parameters are read.
    mutable std::optional<std::string> valueUsedForPlural;
};

} // namespace Cindral::Dungeon::Attacks
