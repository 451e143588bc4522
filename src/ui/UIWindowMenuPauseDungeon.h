#pragma once

#include "ui/UIWindowMenuPauseBase.h"

namespace Cindral::Dungeon::UI {

// The mission's pause window. Opening it notes the call ("UIWindowMenuPauseDungeon Open"). The
// mission's root sets it up (UIWindowMenuPauseBase::Setup); its quit goes back to the desktop.
class UIWindowMenuPauseDungeon : public UIWindowMenuPauseBase {
public:
    // Set while the window is open: rooms on the map can be neither hovered nor selected. Set by
    // the window's own open and close.
    static inline bool isDisplayed = false;

    const LeaveCallback& OnDesktop() const { return OnQuit(); }

protected:
    void BeforeOpen() override;
};

} // namespace Cindral::Dungeon::UI
