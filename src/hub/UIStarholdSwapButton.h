#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <string>

namespace Brasswick::Engine {
class Image;
struct Color;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

// What the hub's sprite-swapping buttons share (the back button, the mission rows): a
// background that swaps between its sprites as the pointer moves over it and a part that turns
// dark green on the lit background, faint while pressed. The normal, highlighted and pressed
// looks are ignored while the button is selected, and every pointer reaction while the hub is
// locked. Scene fields: "imgBG" (child path of the background image; empty: the button's own
// image), "sprBGNormal", "sprBGHighlighted", "sprBGDisabled" (sprite names; the last is not
// shown yet).
class UIStarholdSwapButton : public Brasswick::Engine::Component,
                             public Brasswick::Engine::IPointerEnterHandler,
                             public Brasswick::Engine::IPointerExitHandler,
                             public Brasswick::Engine::IPointerDownHandler,
                             public Brasswick::Engine::IPointerUpHandler,
                             public Brasswick::Engine::IPointerClickHandler {
public:
    // While selected, the looks stay as they are.
    bool IsSelected = false;

    std::string imgBG;
    std::string sprBGNormal;
    std::string sprBGHighlighted;
    std::string sprBGDisabled;

    void UnSelect();
    void SetStateNormal();
    void SetStateHighlighted();
    void SetStatePressed();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* ImgBG() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    // The lit part's colour: white, or the dark green at that alpha.
    void SetLooks(const std::string& background, bool dark, float alpha);
    // Colours the button's lit part (its icon, its label).
    virtual void Tint(const Brasswick::Engine::Color& color) = 0;
    // A click while the hub is not locked.
    virtual void Clicked() = 0;
};

} // namespace Cindral::Hub
