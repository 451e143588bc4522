#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

// A message with a title and one validation button, on its own context layer. The texts are
// shown as given (an error text may hold anything). Setup neither opens nor closes it, and the
// window never closes itself: its validation decides.
// Scene fields: "title" and "message" (labels below the window), "validate" (its button).
class UIWindowInfo : public UIWindow {
public:
    void Setup(const std::string& title, const std::string& message, Callback onValidate);
    // Runs the validation callback, when there is one.
    void BtnValidate();

    void Initialize() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    Callback onValidate;
    std::string titlePath;
    std::string messagePath;
    // The message's type as the template sets it; long messages are shown smaller.
    int messageFontSize = 0;
    std::string validatePath;
};

} // namespace Cindral::Dungeon::UI
