#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Hub {

// A tab header of the research screen: its icon dims when idle and lights under the pointer,
// its selected icon shows while its page is open. Scene fields: "icon", "iconSelected" (child
// paths of images; empty: the header has none).
class UIStarholdShopTab : public Brasswick::Engine::Component,
                          public Brasswick::Engine::IPointerEnterHandler,
                          public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr float kIdleGrey = 0.8f;

    std::string icon;
    std::string iconSelected;

    void Focus();
    void Blur();

    Brasswick::Engine::Image* Icon() const;
    Brasswick::Engine::Image* IconSelected() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override;

private:
    void Tint(float grey);
};

} // namespace Cindral::Hub
