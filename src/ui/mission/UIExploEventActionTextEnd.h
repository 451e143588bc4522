#pragma once

#include "ui/mission/UIExploEventAction.h"

namespace Cindral::Dungeon::UI {

// The continue choice of the mission end dialog: its number and the choice (none). A click raises
// the continue sound and the bus's end-of-mission continue (InputEvents::OnDialogEventEndActionTriggered).
class UIExploEventActionTextEnd : public UIExploEventAction {
public:
    void Initialize(std::shared_ptr<Info> choice, int number) override;
    void OnClick() override;
};

} // namespace Cindral::Dungeon::UI
