#pragma once

#include "platform/serialization/Archive.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
class Skill;
}

namespace Cindral::Dungeon::Entities {

// The run-time skills a definition copy makes of its skill assets, shared by the definitions
// that are not unit definitions but carry skills (the drone and the skill-bearing objects).
class DefinitionSkills {
public:
    // One run-time skill of the asset, not cached and without owner yet.
    static std::shared_ptr<Data::ISkill> Make(const std::shared_ptr<Data::Skill>& asset);
    // `made` followed by one run-time skill per asset, in order, as a new list (the given one is
    // not touched); throws std::invalid_argument naming `owner` and the index of an empty asset.
    static std::vector<std::shared_ptr<Data::ISkill>> Append(std::vector<std::shared_ptr<Data::ISkill>> made,
                                                             const std::vector<std::shared_ptr<Data::Skill>>& assets,
                                                             const std::string& owner);

    // Content may leave no null in a list: a missing asset is a load error, not an empty slot.
    template <class T>
    static void RequireNoNull(Brasswick::Engine::Archive& archive, const std::vector<std::shared_ptr<T>>& list,
                              const char* field)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) archive.Fail(std::string(field) + "[" + std::to_string(i) + "]: no asset");
        }
    }
};

} // namespace Cindral::Dungeon::Entities
