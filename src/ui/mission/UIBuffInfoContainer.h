#pragma once

#include "ui/UIPrefabContainer.h"
#include "ui/mission/IUIElement.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::UI {

class IUIBuff;

// The buff list beside the skill bar: what currently affects the shown unit, one row per buff
// shown in the interface (turns left) and one per displayed passive skill. Its children are
// the rows, taken from and given back to the configuration's pool "poolPrBuffInfo" (template
// holding a UIBuffInfo).
class UIBuffInfoContainer : public UIPrefabContainer, public IUIElement {
public:
    // A row link up or down reaches this far at most; left and right have no limit.
    static constexpr float NAVIGATION_REACH = 3.0f;

    void Initialize() override;
    // Hides the list and forgets its unit.
    void Hide() override;
    // Shows the list and rebuilds it for the unit (none: an empty list).
    void Populate(Entities::INodeBuffable* unit);
    // Gives every row back to the pool, last to first.
    void Clear2();
    // A frame later, links each row's gamepad control to its nearest neighbours among the
    // skill bar's slot frames and the other rows (once the new rows have their places).
    void RefreshNavigation();
    int GetNavigationRefreshes() const { return navigationRefreshes; }

    Entities::INodeBuffable* GetUnit() const { return unit; }

protected:
    void Awake() override;

private:
    void AddRow(IUIBuff& item);
    void ApplyNavigation();

    Entities::INodeBuffable* unit = nullptr;
    int navigationRefreshes = 0;
    bool warnedNoPool = false;
};

} // namespace Cindral::Dungeon::UI
