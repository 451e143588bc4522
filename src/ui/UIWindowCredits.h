#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <string>

namespace Brasswick::Engine {
class Scrollbar;
}

namespace Cindral::Dungeon::UI {

// The credits, on their own context layer: an authored, translated text and Back, which calls
// the close callback. With a pad, the left stick's vertical axis scrolls the text by a 500th of
// the axis each frame (so the speed follows the frame rate).
// Scene fields: "back" (button), "scrollbar" (the text's vertical scrollbar, none: no stick
// scrolling); below the window, a path naming no such part fails the load.
class UIWindowCredits : public UIWindow {
public:
    static constexpr float kScrollDivisor = 500.0f;

    void Setup(Callback onClose);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    void Update() override;

private:
    std::string scrollbarPath;
    // Found once: the stick reads it every frame.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Scrollbar> scrollbar;
    Callback onClose;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
