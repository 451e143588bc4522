#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class ISkill;

// The run-time skills of a unit, in the order they were added, each enabled or disabled.
// Here: holding, listing and switching them; the lookups by kind and slot come with the skill
// work.
class SkillContainer {
public:
    // A null skill is not held; a new one is enabled.
    void Add(std::shared_ptr<ISkill> skill)
    {
        if (skill) skills.push_back(std::move(skill));
    }
    const std::vector<std::shared_ptr<ISkill>>& GetAllSkills() const { return skills; }
    // The held skills not disabled, in order.
    std::vector<std::shared_ptr<ISkill>> GetEnabledSkills() const
    {
        std::vector<std::shared_ptr<ISkill>> enabled;
        for (const auto& skill : skills) {
            if (IsEnabled(skill)) enabled.push_back(skill);
        }
        return enabled;
    }
    bool IsEnabled(const std::shared_ptr<ISkill>& skill) const
    {
        return std::find(disabled.begin(), disabled.end(), skill) == disabled.end();
    }
    void Disable(const std::shared_ptr<ISkill>& skill)
    {
        if (skill && IsEnabled(skill)) disabled.push_back(skill);
    }
    void Enable(const std::shared_ptr<ISkill>& skill) { std::erase(disabled, skill); }

private:
    std::vector<std::shared_ptr<ISkill>> skills;
    std::vector<std::shared_ptr<ISkill>> disabled;
};

} // namespace Cindral::Dungeon::Data
