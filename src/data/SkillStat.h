#pragma once

#include "grid/DamageConstant.h"
#include "platform/serialization/Serializable.h"
#include "platform/util/Color.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Attacks {

class ISkillStatColorable;

// One stat row of a skill's tooltip: a name, a value text, an optional colour, whether the
// unit's current modifiers raise or lower the value, and the damage kind it deals. A row kind
// builds its name, value and colour objects for the skill it is bound to; each binding builds
// new ones, and they read the skill every time they are asked, so the row follows buffs and
// modifiers as they come and go.
class SkillStat : public Brasswick::Engine::Serializable {
public:
    enum class STATE : std::int32_t { NEUTRAL = 0, BUFF = 1, DEBUFF = 2 };

    SkillStat();
    ~SkillStat() override;

    // Setup, then binds the name, the value and the colour objects to the skill.
    virtual void Initialize(Data::ISkill* skill);
    // The skill last bound, or none once it is gone.
    Data::ISkill* GetSkill() const;

    const std::shared_ptr<Brasswick::Localization::ILocalizable>& GetName() const { return setupedName; }
    const std::shared_ptr<Brasswick::Localization::ILocalizable>& GetDescription() const { return setupedDescription; }
    // The colour provider's, or none without one.
    std::optional<Brasswick::Engine::Color> GetColor() const;

    // Builds the name, value and colour objects for the skill.
    virtual void Setup(Data::ISkill* skill) = 0;
    virtual STATE GetState() const = 0;
    virtual Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const { return Grids::DamageConstant::DAMAGE_TYPE::NONE; }
    // Whether the row gets a line in the tooltip's stat list.
    virtual bool AddPrefabStat() const { return true; }

    // No fields of its own.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Brasswick::Localization::ILocalizable> setupedName;
    std::shared_ptr<Brasswick::Localization::ILocalizable> setupedDescription;
    std::shared_ptr<ISkillStatColorable> setupedColor;

private:
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Attacks
