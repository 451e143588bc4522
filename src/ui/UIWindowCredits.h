#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The credits, on their own context layer: an authored, translated text and Back, which calls the close callback.
// Scene fields: "back" (button below the window).
class UIWindowCredits : public UIWindow {
public:
    void Setup(Callback onClose);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    Callback onClose;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
