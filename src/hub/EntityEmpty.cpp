#include "hub/EntityEmpty.h"

#include "data/AttributeModifierContainer.h"
#include "data/SkillContainer.h"

namespace Cindral::Hub {

EntityEmpty::EntityEmpty()
    : attributeModifierContainer(std::make_unique<Dungeon::Data::AttributeModifierContainer>()),
      skillContainer(std::make_unique<Dungeon::Data::SkillContainer>())
{
}

EntityEmpty::~EntityEmpty() = default;

EntityEmpty& EntityEmpty::Get()
{
    static EntityEmpty empty;
    return empty;
}

// Readers during static start-up go through Get, which makes the instance on first call.
EntityEmpty& EntityEmpty::blank = EntityEmpty::Get();

Dungeon::Data::AttributeModifierContainer& EntityEmpty::GetAttributes()
{
    return *attributeModifierContainer;
}

Dungeon::Data::SkillContainer& EntityEmpty::GetSkills()
{
    return *skillContainer;
}

} // namespace Cindral::Hub
