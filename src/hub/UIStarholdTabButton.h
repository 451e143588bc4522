#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

class UIStarholdTab;

// A tab of a hub window: it swaps its image's sprite and colours its text as the pointer moves
// over it, and a click asks the nearest tab handler among its parents to show its page. The
// selected tab keeps its look.
// Scene fields: "tabAssociated" (scene path, from a root of its scene, of the page's object),
// "normalSprite", "selectedSprite" (sprite names), "colorDefault" (the text colour when not
// selected), "clickEvent" (sound event path).
class UIStarholdTabButton : public Brasswick::Engine::Component,
                            public Brasswick::Engine::IPointerEnterHandler,
                            public Brasswick::Engine::IPointerExitHandler,
                            public Brasswick::Engine::IPointerDownHandler,
                            public Brasswick::Engine::IPointerUpHandler,
                            public Brasswick::Engine::IPointerClickHandler {
public:
    Brasswick::Engine::ObjectRef<UIStarholdTab> tabAssociated;
    std::string normalSprite;
    std::string selectedSprite;
    Brasswick::Engine::Color colorDefault{1.0f, 1.0f, 1.0f, 1.0f};
    std::string clickEvent;

    bool IsSelected() const { return selected; }
    void IsSelected(bool value) { selected = value; }

    // Selected sprite, black text, selected.
    void Select();
    // Normal sprite, default text colour, not selected.
    void UnSelect();

    // The image on the button's object and the first label among its children (inactive ones
    // included).
    Brasswick::Engine::Image* ButtonImage() const;
    Brasswick::Engine::Label* ButtonText() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    void SetLooks(const std::string& sprite, const Brasswick::Engine::Color& textColor);

    bool selected = false;
    std::string tabPath;
};

} // namespace Cindral::Hub
