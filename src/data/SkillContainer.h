#pragma once

#include "data/SkillBehaviourTag.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

class ISkill;

// The run-time skills of a unit, in the order they were added, each enabled or disabled.
// Here: holding, listing and switching them, the lookup by tag and saving them; the lookups by
// behaviour kind come with the skill work.
class SkillContainer {
public:
    // A null skill, or one already held (the same object), is not added; a new one is enabled.
    void Add(std::shared_ptr<ISkill> skill)
    {
        if (skill && std::find(skills.begin(), skills.end(), skill) == skills.end()) skills.push_back(std::move(skill));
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

    // The first enabled skill whose tags hold `tag`; null when none. A skill without tags has
    // none.
    std::shared_ptr<ISkill> Get(SkillBehaviourTag::TAG tag) const;
    // The move skill (tagged MOVE), or null.
    std::shared_ptr<ISkill> GetSkillMove() const { return Get(SkillBehaviourTag::TAG::MOVE); }

    // "skills", then "disabledSkills", whose skills the document holds once (a disabled skill
    // is a reference to the one in "skills"); none of either missing.
    void Serialize(Brasswick::Engine::Archive& archive);

private:
    std::vector<std::shared_ptr<ISkill>> skills;
    std::vector<std::shared_ptr<ISkill>> disabled;
};

} // namespace Cindral::Dungeon::Data
