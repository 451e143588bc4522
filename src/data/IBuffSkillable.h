#pragma once

#include "data/IBuff.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class ISkill;

// A buff that grants skills while held: the add action adds, initialises and enables each on the
// holder, the remove action takes them away.
class IBuffSkillable : public virtual IBuff {
public:
    virtual std::vector<std::shared_ptr<ISkill>> GetSkills() = 0;
};

} // namespace Cindral::Dungeon::Data
