#pragma once

#include "data/IAttributable.h"

namespace Cindral::Dungeon::Data {

class SkillContainer;

// An owner of skills.
class ISkillable : public virtual IAttributable {
public:
    virtual SkillContainer& GetSkills() = 0;
    // The container, or null when the owner has none to give (a unit without its record).
    virtual SkillContainer* FindSkills() { return &GetSkills(); }
};

} // namespace Cindral::Dungeon::Data
