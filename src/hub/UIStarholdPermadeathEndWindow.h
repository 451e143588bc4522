#pragma once

#include "framework/Delegates/Event.h"
#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {
class UIWindowManager;
}

namespace Cindral::Hub {

// The window that ends a campaign lost for good, opened by the hub's window host when no
// commander is left. While open it holds its own context layer; its confirm button raises
// OnClosed and closes the manager's current window.
// Scene fields: those of UIWindow, "validate" (path of the confirm button below the window).
class UIStarholdPermadeathEndWindow : public Dungeon::UI::UIWindow {
public:
    Brasswick::Delegates::Event<> OnClosed;

    void Setup(Dungeon::UI::UIWindowManager* manager);
    Dungeon::UI::UIWindowManager* Manager() const { return windowManager; }

    // The confirm button.
    void Validate();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void BeforeOpen() override;
    void AfterClose() override;

private:
    Dungeon::UI::UIWindowManager* windowManager = nullptr;
    std::string validatePath;
};

} // namespace Cindral::Hub
