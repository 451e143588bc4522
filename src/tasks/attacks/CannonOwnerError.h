#pragma once

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The content fault of a cannon skill held by a unit without the cannon: one error naming the
// skill, the owner's class and the class the skill belongs to.
struct CannonOwnerError {
    static void Report(const Data::ISkill* skill, Entities::INodeSkillable* owner, const char* expectedClass);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
