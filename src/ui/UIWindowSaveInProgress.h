#pragma once

#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

// Shown while a save is written: a title and a message, no button. Once open it runs its
// action (the save), which ends by opening the window that reports the outcome.
// Scene fields: "title", "message" (labels below the window).
class UIWindowSaveInProgress : public UIWindow {
public:
    void Setup(const std::string& title, const std::string& message, Callback actionToExecute);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    void AfterOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    Callback actionToExecute;
    std::string titlePath;
    std::string messagePath;
};

} // namespace Cindral::Dungeon::UI
