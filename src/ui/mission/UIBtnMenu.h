#pragma once

#include "platform/ui/ISubmitHandler.h"
#include "ui/mission/UIBtn.h"

namespace Cindral::Dungeon::UI {

// The menu button of the mission's meta bar: a click, or a submit (its key, Escape, presses it
// through its keyboard control), only raises the bus's menu event.
class UIBtnMenu : public UIBtn, public Brasswick::Engine::ISubmitHandler {
public:
    void Initialize() override {}
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    void OnSubmit(Brasswick::Engine::BaseEventData& eventData) override;
};

} // namespace Cindral::Dungeon::UI
