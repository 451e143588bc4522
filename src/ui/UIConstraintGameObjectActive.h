#pragma once

#include "ui/UIConstraintGameObjects.h"

namespace Cindral::Dungeon::UI {

// Valid when the list is empty or every listed object is active in the hierarchy.
class UIConstraintGameObjectActive : public UIConstraintGameObjects {
public:
    static constexpr std::string_view kTypeName = "UIConstraintGameObjectActive";
    bool IsValid() const override { return AllActive(true); }
    std::string_view TypeName() const override { return kTypeName; }
};

} // namespace Cindral::Dungeon::UI
