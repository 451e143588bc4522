#pragma once

#include <memory>
#include <ranges>
#include <vector>

namespace Cindral::Dungeon::Data {

class SkillBehaviour;

// The behaviour copies of one run-time skill, in the asset's enumeration order. Duplicates are
// kept: a caching skill whose asset lists two extras of one class holds its one copy twice.
class SkillBehaviourContainer {
public:
    using Behaviours = std::vector<std::shared_ptr<SkillBehaviour>>;

    // Appends; null is ignored.
    void Add(std::shared_ptr<SkillBehaviour> behaviour)
    {
        if (behaviour) behaviours.push_back(std::move(behaviour));
    }
    // The first in list order that is a T (kinds derived from T count), or null.
    template <class T>
    std::shared_ptr<T> Get() const
    {
        for (const auto& behaviour : behaviours) {
            if (auto typed = std::dynamic_pointer_cast<T>(behaviour)) return typed;
        }
        return nullptr;
    }
    // Last to first.
    auto Gets() const { return behaviours | std::views::reverse; }
    const Behaviours& GetAll() const { return behaviours; }

private:
    Behaviours behaviours;
};

} // namespace Cindral::Dungeon::Data
