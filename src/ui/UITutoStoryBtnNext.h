#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}
namespace Cindral::Dungeon::UI {
class StoryManager;
class UIStoryMessage;
} // namespace Cindral::Dungeon::UI

namespace Cindral::UI {

// The tutorial popup's next button: a click completes the text being typed, or moves to the
// next message. The last message is closed only through the popup's continue button, except
// with a gamepad, which has no pointer to reach it.
// Scene fields: "bg" (path of the background image below the button, or the button's own image
// when empty), "alpha" (its shown alpha). It drives the popup that holds it and that popup's view.
class UITutoStoryBtnNext : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    Brasswick::Engine::Image* bg = nullptr;
    float alpha = 1.0f;
    Dungeon::UI::StoryManager* dialogStoryManager = nullptr;
    Dungeon::UI::UIStoryMessage* stroyMessage = nullptr;

    void OnClick();
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
    // Fade the background in and out over 0.3 s; the button's object is shown before and hidden after.
    void Show();
    void Hide();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void FindParts();

    std::string bgPath;
};

} // namespace Cindral::UI
