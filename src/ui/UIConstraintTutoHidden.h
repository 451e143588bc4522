#pragma once

#include "ui/UIConstraint.h"

namespace Cindral::Dungeon::UI {

// Kept for the shortcuts that name it: no tutorial blocks a shortcut any more.
class UIConstraintTutoHidden : public UIConstraint {
public:
    static constexpr std::string_view kTypeName = "UIConstraintTutoHidden";
    bool IsValid() const override { return true; }
    std::string_view TypeName() const override { return kTypeName; }
};

} // namespace Cindral::Dungeon::UI
