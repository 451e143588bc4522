#pragma once

#include "ui/mission/UIExploEventActionText.h"

namespace Cindral::Dungeon::UI {

// The continue choice of the mission end dialog, laid out as a text choice: its caption comes
// from its template, always white, with no number and no reward icons. It lights on hover (with
// the rollover sound) but shows no description, and takes a click at any time, even during its
// entry fade, as long as no choice was taken: then the continue sound, the selection fade and
// the bus's end-of-mission continue (InputEvents::OnDialogEventEndActionTriggered).
class UIExploEventActionTextEnd : public UIExploEventActionText {
public:
    void Select() override;
    void PointerEnter() override;
    void PointerExit() override;
    void OnClick() override;

protected:
    void FillCaption(int number) override;
    void FillRewards() override {}
    bool AcceptsClick() const override { return !didClick; }
    void RaiseChosen() override;
};

} // namespace Cindral::Dungeon::UI
