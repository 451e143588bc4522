#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// Fades the view to black and back.
// Scene field: "imgFade" (path below the fade's own object of the full-screen image, black, its
// alpha faded; empty: the image on the fade's own object).
class UITransitionFade : public Brasswick::Engine::Component, public IUIElement {
public:
    // Every positive duration fades over this time.
    static constexpr float kFadeDuration = 0.3f;

    void Initialize() override;
    void Hide() override;
    // Black at once for 0 or less, else a fade from clear to black.
    void Show(float duration);
    // Gone at once for 0 or less, else a fade to clear, then gone.
    void Hide(float duration);

    Brasswick::Engine::Image* ImgFade() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void SetAlpha(float alpha);
    void FadeTo(float alpha, bool deactivate);

    std::string imgFade;
};

} // namespace Cindral::Dungeon::UI
