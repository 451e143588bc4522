#include "hub/EntityEmpty.h"

#include "data/AttributeModifierContainer.h"
#include "data/SkillContainer.h"

namespace Cindral::Hub {

EntityEmpty::EntityEmpty()
    : attributes(std::make_unique<Dungeon::Data::AttributeModifierContainer>()),
      skills(std::make_unique<Dungeon::Data::SkillContainer>())
{
}

EntityEmpty::~EntityEmpty() = default;

EntityEmpty& EntityEmpty::Get()
{
    static EntityEmpty empty;
    return empty;
}

Dungeon::Data::AttributeModifierContainer& EntityEmpty::GetAttributes()
{
    return *attributes;
}

Dungeon::Data::SkillContainer& EntityEmpty::GetSkills()
{
    return *skills;
}

} // namespace Cindral::Hub
