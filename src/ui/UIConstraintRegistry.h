#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::UI {

class UIConstraint;

// The closed list of constraint kinds a keyboard shortcut's content may name.
class UIConstraintRegistry {
public:
    // A new constraint of that kind; null for a name that is not in the list.
    static std::unique_ptr<UIConstraint> Create(std::string_view typeName);
    static std::vector<std::string> Names();
};

} // namespace Cindral::Dungeon::UI
