#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class ISkill;

// The run-time skills of a unit, in the order they were added. Here: holding and listing them;
// the lookups by kind and slot come with the skill work.
class SkillContainer {
public:
    // A null skill is not held.
    void Add(std::shared_ptr<ISkill> skill)
    {
        if (skill) skills.push_back(std::move(skill));
    }
    const std::vector<std::shared_ptr<ISkill>>& GetAllSkills() const { return skills; }

private:
    std::vector<std::shared_ptr<ISkill>> skills;
};

} // namespace Cindral::Dungeon::Data
