#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::UI {

// The buff list beside the skill bar: what currently affects the shown unit. Here: it keeps the
// unit it was filled for and shows its object.
class UIBuffInfoContainer : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    // Hides the list and forgets its unit.
    void Hide() override;
    // Shows the list for the unit (none: an empty list).
    void Populate(Entities::INodeBuffable* unit);
    // Asks for the rows' gamepad links to be set again. The list has no rows of its own yet: it
    // only counts the requests.
    void RefreshNavigation() { ++navigationRefreshes; }
    int GetNavigationRefreshes() const { return navigationRefreshes; }

    Entities::INodeBuffable* GetUnit() const { return unit; }

private:
    Entities::INodeBuffable* unit = nullptr;
    int navigationRefreshes = 0;
};

} // namespace Cindral::Dungeon::UI
