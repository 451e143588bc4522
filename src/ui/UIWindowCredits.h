#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The credits: an authored, translated text and Back, which calls the close callback.
// Scene fields: "back" (button below the window).
class UIWindowCredits : public UIWindow {
public:
    void Setup(Callback onClose);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    Callback onClose;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
