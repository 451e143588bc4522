#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

// A question with a title, a message and two answers, on its own context layer. The texts are
// shown as given. Setup neither opens nor closes it; each answer's callback decides.
// Scene fields: "title", "message" (labels below the window), "cancel", "validate" (buttons).
class UIWindowWarning : public UIWindow {
public:
    void Setup(const std::string& title, const std::string& message, Callback onCancel, Callback onValidate);
    void BtnCancel();
    void BtnValidate();

    void Initialize() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    void BindButtons();

    Callback onCancel;
    Callback onValidate;
    std::string titlePath;
    std::string messagePath;
    // The message's type as the template sets it; long messages are shown smaller.
    int messageFontSize = 0;
    std::string cancelPath;
    std::string validatePath;
};

} // namespace Cindral::Dungeon::UI
