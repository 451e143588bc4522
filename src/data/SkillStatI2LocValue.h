#pragma once

#include "data/SkillStat.h"
#include "framework/Localization/ILocalizable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class SkillBehaviourTargetInfo;
class SkillBehaviourTargetInfoValue;
}

namespace Cindral::Dungeon::Attacks {

// The value text of a skill stat row, as a localisable item whose term is the text itself,
// computed from the bound skill each time it is asked for: no translation matches it, so
// Translate gives it back unchanged. No parameters, no plural.
class SkillStatI2LocValue : public Brasswick::Localization::ILocalizable {
public:
    // Binds the skill (given as ISkill*); anything else binds none.
    void Initialize(const std::any& linkedObject) override;
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override { return {}; }
    std::optional<std::string> ValueUseForPlural() const override { return std::string(); }
    void ValueUseForPlural(std::optional<std::string> /*value*/) override {}

    virtual SkillStat::STATE GetState() const = 0;
    // The bound skill, or none once it is gone.
    Data::ISkill* GetSkill() const;

protected:
    // The skill's targeting rule at `index`, or null without a target behaviour or that rule.
    static std::shared_ptr<Data::SkillBehaviourTargetInfo> GetRule(const Data::ISkill* skill, int index);
    // The state of a damage or heal value: lowered at either end (checked first) a debuff,
    // raised a buff; neutral without a value.
    static SkillStat::STATE RangeState(const Data::SkillBehaviourTargetInfoValue* value);
    // The first value of that rule, or null.
    static std::shared_ptr<Data::SkillBehaviourTargetInfoValue> GetFirstValue(const Data::ISkill* skill, int index);

private:
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Attacks
