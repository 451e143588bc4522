#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

// A message with a title and one validation button. The texts are shown as given (an error
// text may hold anything).
// Scene fields: "title" and "message" (labels below the window), "validate" (its button).
class UIWindowInfo : public UIWindow {
public:
    void Setup(const std::string& title, const std::string& message, Callback onValidate);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    std::string titlePath;
    std::string messagePath;
    std::string validatePath;
};

} // namespace Cindral::Dungeon::UI
