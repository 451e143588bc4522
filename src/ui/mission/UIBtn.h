#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/util/Color.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Selectable;
}

namespace Cindral::Dungeon::UI {

// Base of the mission screens' buttons: a dimmed image (alpha 0.8) that lights up (alpha 1)
// and swaps to its hover border while the pointer is over it, and greys out when not
// interactable. Leaving it always hides the cursor tooltip.
// Scene fields: "colorDisabled", "colorNormal" (colours), "image", "button", "borderNormal",
// "borderHover" (paths below the button's object; empty: none, except "button", whose empty
// path is the button's own object).
class UIBtn : public Brasswick::Engine::Component,
              public IUIElement,
              public Brasswick::Engine::IPointerEnterHandler,
              public Brasswick::Engine::IPointerExitHandler,
              public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr float kAlphaIdle = 0.8f;
    static constexpr float kAlphaLit = 1.0f;

    UIBtn();
    ~UIBtn() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    void Hide() override;
    void Show();
    void SetInteractable(bool value);
    bool IsInteractable() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Color colorDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    Brasswick::Engine::Color colorNormal{1.0f, 1.0f, 1.0f, 1.0f};

    Brasswick::Engine::Image* GetImage() const;
    Brasswick::Engine::Image* GetBorderNormal() const;
    Brasswick::Engine::Image* GetBorderHover() const;

protected:
    // The creation handler.
    void Awake() override;

private:
    Brasswick::Engine::Selectable* GetButton() const;
    void Paint(const Brasswick::Engine::Color& color, float alpha) const;
    void Borders(bool hover) const;

    std::string image;
    std::string button;
    std::string borderNormal;
    std::string borderHover;
    // Without a button the flag lives here.
    bool interactable = true;
};

} // namespace Cindral::Dungeon::UI
