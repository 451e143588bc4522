#pragma once

#include "data/SkillBehaviourOwnerBuffable.h"
#include "data/SkillI2LocBuffList.h"

#include <memory>

namespace Cindral::Dungeon::Attacks {

// A skill text value read from the first T among the buffs the skill gives its owner when it
// is used. It remembers the skill of its last reading, for the values that look further.
template <class T>
class SkillI2LocOwnerBuffable : public SkillI2LocBuffList<Data::SkillBehaviourOwnerBuffable, T> {
public:
    // The skill of the last reading, or null once it is gone.
    Data::ISkill* GetLastSkill() const
    {
        const auto held = skill.lock();
        return held ? *held : nullptr;
    }

protected:
    void Remember(const Data::ISkill& read) const override { skill = read.GetHandle(); }

private:
    mutable std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Attacks
