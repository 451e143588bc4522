#pragma once

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <string>

namespace Cindral::Dungeon::UI {
class HUDTextInfo;
}

namespace Cindral::Hub {

// A hint on a floating text panel while the pointer rests on the element: the translated term
// on the panel's first line, in white, held until the pointer leaves, which hides it at once.
// Scene fields: "txtInfo" (child path of the panel; unset, the element shows no hint),
// "textHover" (localisation term).
class UIHoverInfo : public Brasswick::Engine::Component,
                    public Brasswick::Triggers::IInitializable,
                    public Brasswick::Engine::IPointerEnterHandler,
                    public Brasswick::Engine::IPointerExitHandler {
public:
    std::string txtInfo;
    std::string textHover;

    Dungeon::UI::HUDTextInfo* TxtInfo() const;

    void Initialize() override;
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
