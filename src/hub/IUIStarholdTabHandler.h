#pragma once

namespace Cindral::Hub {

class UIStarholdTab;

// A hub window that owns tab pages: its tab buttons ask it to show one.
class IUIStarholdTabHandler {
public:
    virtual ~IUIStarholdTabHandler() = default;
    virtual void SelectTab(UIStarholdTab* tab) = 0;
};

} // namespace Cindral::Hub
