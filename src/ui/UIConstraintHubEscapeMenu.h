#pragma once

#include "ui/UIConstraint.h"

namespace Cindral::Dungeon::UI {

// Valid while the hub's pause menu is not showing and no hub dialogue is running.
class UIConstraintHubEscapeMenu : public UIConstraint {
public:
    static constexpr std::string_view kTypeName = "UIConstraintHubEscapeMenu";
    bool IsValid() const override;
    std::string_view TypeName() const override { return kTypeName; }
};

} // namespace Cindral::Dungeon::UI
