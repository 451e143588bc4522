#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
}

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Attacks {
class SkillStat;
}

namespace Cindral::Dungeon::UI {

// One stat row of the skill tooltip: the stat's name and value, with the marks for a buffed or
// debuffed value and for the kind of damage it deals.
// Fields (child paths): "txtName", "txtDescription" (labels, required); "buff", "debuff",
// "damagePhysical", "damageEnergetic" (images, each optional; a pair works only when both are set).
class UISkillInfoStat : public Brasswick::Engine::Component {
public:
    // Binds the skill and fills the row from the stat; with no stat only the skill is kept.
    void Initialize(Data::ISkill* skill, Attacks::SkillStat* stat);

    // The bound skill while it lives.
    Data::ISkill* GetSkill() const;
    Brasswick::Engine::Label* TxtName() const;
    Brasswick::Engine::Label* TxtDescription() const;
    Brasswick::Engine::Image* Buff() const;
    Brasswick::Engine::Image* Debuff() const;
    Brasswick::Engine::Image* DamagePhysical() const;
    Brasswick::Engine::Image* DamageEnergetic() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void RefreshState(const Attacks::SkillStat& stat) const;
    void RefreshDamageType(const Attacks::SkillStat& stat) const;

    enum Path { NAME, DESCRIPTION, BUFF, DEBUFF, PHYSICAL, ENERGETIC, COUNT };
    std::string paths[COUNT];
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UI
