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
    static EntityEmpty& Get();

    Dungeon::Data::AttributeModifierContainer& GetAttributes() override;
    Dungeon::Data::SkillContainer& GetSkills() override;

private:
    EntityEmpty();
    ~EntityEmpty() override;

    std::unique_ptr<Dungeon::Data::AttributeModifierContainer> attributes;
    std::unique_ptr<Dungeon::Data::SkillContainer> skills;
};

} // namespace Cindral::Hub
