#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Hub {

// The hub's back button: swaps its background sprite and tints its icon as the pointer moves
// over it, and announces a click through a static event. Does nothing while the hub is locked.
// Scene fields: "imgBG", "imgIcon" (child paths of images), "sprBGNormal", "sprBGHighlighted",
// "sprBGDisabled" (sprite names; the last is not shown yet).
class UIStarholdBackButton : public Brasswick::Engine::Component,
                             public Brasswick::Engine::IPointerEnterHandler,
                             public Brasswick::Engine::IPointerExitHandler,
                             public Brasswick::Engine::IPointerDownHandler,
                             public Brasswick::Engine::IPointerUpHandler,
                             public Brasswick::Engine::IPointerClickHandler {
public:
    static inline Brasswick::Delegates::Event<> OnStarholdBackButtonPressed;

    // While selected, the looks stay as they are.
    bool IsSelected = false;

    std::string sprBGNormal;
    std::string sprBGHighlighted;
    std::string sprBGDisabled;

    void UnSelect();
    void SetStateNormal();
    void SetStateHighlighted();
    void SetStatePressed();
    static void DispatchStarholdBackButtonPressed();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* ImgBG() const;
    Brasswick::Engine::Image* ImgIcon() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void SetLooks(const std::string& background, float red, float green, float blue, float alpha);

    std::string imgBG;
    std::string imgIcon;
};

} // namespace Cindral::Hub
