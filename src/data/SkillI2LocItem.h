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

// A line of a skill's description: a term and fixed parameters authored with it, bound to the
// run-time skill it describes. Written in content as {"$type": "SkillI2LocItem", "term": …,
// "termParams": [{"Name": …, "Value": …}]}; the binding is not saved.
class SkillI2LocItem : public Brasswick::Engine::Serializable, public Brasswick::Localization::ILocalizable {
public:
    SkillI2LocItem();
    SkillI2LocItem(std::string term, std::vector<Brasswick::Localization::I2LocParamValue> termParams);
    ~SkillI2LocItem() override;

    std::string term;
    std::vector<Brasswick::Localization::I2LocParamValue> termParams;

    // Binds the item to a run-time skill (given as ISkill*); anything else unbinds it.
    void Initialize(const std::any& linkedObject) override;
    std::string GetTerm() const override { return term; }
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override { return termParams; }
    std::optional<std::string> ValueUseForPlural() const override { return valueUsedForPlural; }
    void ValueUseForPlural(std::optional<std::string> value) override { valueUsedForPlural = std::move(value); }
    // The skill last bound, or none once it is gone.
    Data::ISkill* GetSkill() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
    std::optional<std::string> valueUsedForPlural;
};

} // namespace Cindral::Dungeon::Attacks
