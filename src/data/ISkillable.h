#pragma once

#include "data/IAttributable.h"

namespace Cindral::Dungeon::Data {

class SkillContainer;

// An owner of skills.
class ISkillable : public virtual IAttributable {
public:
    virtual SkillContainer& GetSkills() = 0;
};

} // namespace Cindral::Dungeon::Data
