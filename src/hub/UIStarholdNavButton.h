#pragma once

#include "framework/Delegates/Event.h"
#include "hub/UIStarholdNav.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Brasswick::Engine {
class Image;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

// One of the three large buttons of the hub's navigation bar. It lights its "Rollover" child
// and colours its label as the pointer moves over it, and a click announces it through a static
// event, which the bar answers by opening its screen. Nothing reacts while the hub is locked,
// and the selected button keeps its look under the pointer.
// Scene field: "navSector", the screen it opens: 0 missions, 1 research shop, 2 team.
class UIStarholdNavButton : public Brasswick::Engine::Component,
                            public Brasswick::Engine::IPointerEnterHandler,
                            public Brasswick::Engine::IPointerExitHandler,
                            public Brasswick::Engine::IPointerDownHandler,
                            public Brasswick::Engine::IPointerUpHandler,
                            public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr const char* kRolloverSound = "event:/UI/M_UI_SFX_Starhold_MenuRollover";
    static constexpr const char* kClickSound = "event:/UI/M_UI_HUB_Gros_Boutons";
    static constexpr const char* kShopClickSound = "event:/UI/UI_HUB/M_UI_apparition_Storage_Shop_et_Custo";
    // The rollover's alpha in the selected, highlighted and pressed looks.
    static constexpr float kSelectedAlpha = 64.0f / 255.0f;
    static constexpr float kHighlightedAlpha = 128.0f / 255.0f;
    static constexpr float kPressedAlpha = 32.0f / 255.0f;

    // Raised with the button by a click (DispatchStarholdNavButtonPressed).
    static inline Brasswick::Delegates::Event<UIStarholdNavButton*> OnStarholdNavButtonPressed;

    UIStarholdNav::NAV_SECTOR navSector = UIStarholdNav::NAV_SECTOR::MISSION;
    // The "Rollover" child's image and the first label among the children, found at creation.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> btnImageRollover;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> btnLabel;

    bool IsSelected() const { return selected; }
    void IsSelected(bool value) { selected = value; }

    // Selected, in the selected look.
    void Select();
    // Not selected, in the normal look.
    void UnSelect();
    // The looks; each but the selected one applies only to a button not selected, and the
    // selected one only to a selected button.
    void SetStateNormal();
    void SetStateSelected();
    void SetStateHighlighted();
    void SetStatePressed();

    // Raises the pressed event with this button.
    void DispatchStarholdNavButtonPressed();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    // The label's colour (white or black) and the rollover shown at that alpha, or hidden.
    void SetLooks(bool blackLabel, bool rollover, float alpha);

    bool selected = false;
};

} // namespace Cindral::Hub
