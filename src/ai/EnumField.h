#pragma once

#include <initializer_list>
#include <string_view>

namespace Brasswick::Engine {
class BehaviourFieldReader;
}

namespace Cindral::Dungeon::AI {

// A node's enumeration field, written as a value's name or number. A name that is not one of
// `names` (listed in value order from 0) throws ContentError naming the file, the node and the
// field; a number is kept as it stands, known or not, and the node answers for it as for any
// value it does not handle. Left out, it reads as `fallback`.
class EnumField {
public:
    static int Read(const Brasswick::Engine::BehaviourFieldReader& fields, std::string_view name,
                    std::initializer_list<std::string_view> names, int fallback = 0);
};

} // namespace Cindral::Dungeon::AI
