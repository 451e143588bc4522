#pragma once

#include "ui/mission/UIBtn.h"

namespace Cindral::Dungeon::UI {

// The menu button of the mission's meta bar: a click only raises the bus's menu event.
class UIBtnMenu : public UIBtn {
public:
    void Initialize() override {}
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
};

} // namespace Cindral::Dungeon::UI
