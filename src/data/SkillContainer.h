#pragma once

#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

class ISkill;

// The run-time skills of a unit: the set of all of them in the order they were added, and the
// ordered lists of enabled and disabled ones, with lookups by tag (forwards) and by behaviour
// kind (backwards), saved with its owner.
class SkillContainer {
public:
    using Skills = std::vector<std::shared_ptr<ISkill>>;

    // A null skill, or one already held (the same object), is not added. Added is not enabled:
    // the owner's initialisation enables every skill of its set.
    void Add(std::shared_ptr<ISkill> skill)
    {
        if (!skill || std::find(skills.begin(), skills.end(), skill) != skills.end()) return;
        skills.push_back(std::move(skill));
    }
    // Add for each element, in order.
    template <class Range>
        requires requires(const Range& range) { range.begin(); range.end(); }
    void Add(const Range& added)
    {
        for (const auto& skill : added) Add(skill);
    }
    // Out of the set, and its first entry out of each list.
    void Remove(const std::shared_ptr<ISkill>& skill)
    {
        std::erase(skills, skill);
        EraseFirst(enabledSkills, skill);
        EraseFirst(disabledSkills, skill);
    }
    // Appended to the enabled list (twice enabled, twice listed), its first entry out of the
    // disabled list; null is ignored.
    void Enable(const std::shared_ptr<ISkill>& skill)
    {
        if (!skill) return;
        enabledSkills.push_back(skill);
        EraseFirst(disabledSkills, skill);
    }
    // The reverse of Enable.
    void Disable(const std::shared_ptr<ISkill>& skill)
    {
        if (!skill) return;
        disabledSkills.push_back(skill);
        EraseFirst(enabledSkills, skill);
    }

    const Skills& GetAllSkills() const { return skills; }
    // The enabled list from the last entry to the first.
    Skills GetEnabledSkills() const { return Skills(enabledSkills.rbegin(), enabledSkills.rend()); }
    const Skills& GetDisabledSkills() const { return disabledSkills; }
    bool IsEnabled(const std::shared_ptr<ISkill>& skill) const
    {
        return std::find(enabledSkills.begin(), enabledSkills.end(), skill) != enabledSkills.end();
    }
    // Enabled or disabled at least once since it was added.
    bool IsListed(const std::shared_ptr<ISkill>& skill) const
    {
        return IsEnabled(skill) ||
               std::find(disabledSkills.begin(), disabledSkills.end(), skill) != disabledSkills.end();
    }

    // The first enabled skill whose tags hold `tag`; null when none. A skill without tags has
    // none.
    std::shared_ptr<ISkill> Get(SkillBehaviourTag::TAG tag) const;
    // The move skill (tagged MOVE), or null.
    std::shared_ptr<ISkill> GetSkillMove() const { return Get(SkillBehaviourTag::TAG::MOVE); }
    // The same search over the whole set (enabled, disabled or neither), in set order.
    std::shared_ptr<ISkill> GetInAllSkill(SkillBehaviourTag::TAG tag) const;
    // The enabled skills that have a behaviour of kind T, from the last enabled to the first.
    template <class T>
    Skills GetEnabledSkillsBehaviours() const
    {
        Skills found;
        for (auto held = enabledSkills.rbegin(); held != enabledSkills.rend(); ++held) {
            if (*held && (*held)->template Get<T>()) found.push_back(*held);
        }
        return found;
    }
    // The behaviours of kind T of the enabled skills from last to first, then of the disabled
    // ones from last to first; skills without one are passed over.
    template <class T>
    std::vector<std::shared_ptr<T>> GetSkillsBehaviour() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const Skills* list : {&enabledSkills, &disabledSkills}) {
            for (auto held = list->rbegin(); held != list->rend(); ++held) {
                if (auto behaviour = *held ? (*held)->template Get<T>() : nullptr) found.push_back(std::move(behaviour));
            }
        }
        return found;
    }

    // "skills", "enabledSkills" and "disabledSkills", the lists naming skills of the set (the
    // document holds each skill once). A save without "enabledSkills" was written when every
    // skill of the set not disabled was enabled, and reads so.
    void Serialize(Brasswick::Engine::Archive& archive);

private:
    static void EraseFirst(Skills& list, const std::shared_ptr<ISkill>& skill)
    {
        const auto found = std::find(list.begin(), list.end(), skill);
        if (found != list.end()) list.erase(found);
    }

    Skills skills;
    Skills enabledSkills;
    Skills disabledSkills;
};

} // namespace Cindral::Dungeon::Data
