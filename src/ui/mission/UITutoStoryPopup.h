#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <cstddef>
#include <string>

namespace Cindral::Dungeon::UI {

// The tutorial popup on screen: it shows the popup manager's newest popup one translated line
// at a time; its continue button moves to the next line and, after the last, closes the popup
// (the manager's EndDisplay). A registered mission screen, found through UIManager::GetUI; it
// wakes when the manager opens a popup.
// Scene fields: "txtMessage" (path of the label below the widget's object), "btnContinue"
// (path of the continue button). Outside a mission (the hub) nothing registers it: it sets
// itself up when it wakes.
class UITutoStoryPopup : public Brasswick::Engine::Component, public IUIElement {
public:
    // The mission interface hides the popup before it wakes, so it may never get OnDestroy:
    // the manager's listener is let go here as well.
    ~UITutoStoryPopup() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Hide() override;
    // Shows the first line of the newest popup; hidden without one.
    void Show();
    // The next line, or the popup's end after the last one.
    void Continue();

    std::size_t GetLine() const { return line; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLine();
    void StopListening();

    std::string txtMessage;
    std::string btnContinue;
    std::size_t line = 0;
    bool listening = false;
    int continueListener = -1;
};

} // namespace Cindral::Dungeon::UI
