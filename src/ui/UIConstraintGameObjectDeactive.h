#pragma once

#include "ui/UIConstraintGameObjects.h"

namespace Cindral::Dungeon::UI {

// Valid when the list is empty or every listed object is inactive in the hierarchy.
class UIConstraintGameObjectDeactive : public UIConstraintGameObjects {
public:
    static constexpr std::string_view kTypeName = "UIConstraintGameObjectDeactive";
    bool IsValid() const override { return AllActive(false); }
    std::string_view TypeName() const override { return kTypeName; }
};

} // namespace Cindral::Dungeon::UI
