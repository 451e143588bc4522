#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Button;
}

namespace Brasswick::Sound {

// The click and hover sounds of the UI button on the same object, played as one-shots. A click
// plays clickEvent, or clickDisabledEvent while the button is not interactable; enter and exit
// play only while it is. Empty paths play nothing. Without a button on its object it stays
// quiet and warns once.
class UIButtonSound : public Engine::Component,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
public:
    std::string clickEvent;
    std::string clickDisabledEvent;
    std::string exitEvent;
    std::string enterEvent;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void LoadFields(const Engine::FieldReader& fields) override;

    // Once, through the one-shot guards (the global switch, an empty path).
    void PlayOneShot(std::string_view eventPath);

private:
    // The button, looked up on first use and kept; null when there is none.
    Engine::Button* GetButton();

    Engine::ObjectRef<Engine::Button> button;
    bool buttonLooked = false;
};

} // namespace Brasswick::Sound
