#pragma once

#include "data/ISkillable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class AttributeModifierContainer;
class SkillContainer;
}

namespace Cindral::Hub {

// The one owner that preview items (tooltips, cards, the shop) are attached to: it has no
// modifiers and no skills, and it is not a grid unit.
class EntityEmpty : public virtual Dungeon::Data::ISkillable {
public:
    // The one shared instance, made on first use; `blank` names the same object.
    static EntityEmpty& Get();
    static EntityEmpty& blank;

    Dungeon::Data::AttributeModifierContainer& GetAttributes() override;
    Dungeon::Data::SkillContainer& GetSkills() override;

private:
    EntityEmpty();
    ~EntityEmpty() override;

    std::unique_ptr<Dungeon::Data::AttributeModifierContainer> attributeModifierContainer;
    std::unique_ptr<Dungeon::Data::SkillContainer> skillContainer;
};

} // namespace Cindral::Hub
