#pragma once

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::UI {

// A plain skill button bound to a unit and one of its skills.
class IBtnSkill {
public:
    virtual ~IBtnSkill() = default;
    // Binds both, then sets the button up: its own configuration, pressability and icon.
    virtual void Initialize(Entities::INodeSkillable* nodeSkillable, Data::ISkill* skill) = 0;
    // Only stores the skill.
    virtual void SetSkill(Data::ISkill* skill) = 0;
};

} // namespace Cindral::Dungeon::UI
