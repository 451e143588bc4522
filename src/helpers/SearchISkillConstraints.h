#pragma once

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Config {

// Predicates on run-time skills. No side effects.
class SearchISkillConstraints {
public:
    // Not passive, and its use check (melee aggro included) allows it now.
    static bool Usable(Dungeon::Data::ISkill* skill);
};

} // namespace Cindral::Config
