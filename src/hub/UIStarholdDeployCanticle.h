#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Hub {

class Canticle;

// One canticle slot of the deployment window, empty or holding a canticle. A right click on a
// filled slot empties it; any other click asks for a canticle.
// Fields, child paths below the slot: "icon", "iconRollover" (Image).
class UIStarholdDeployCanticle : public Brasswick::Engine::Component,
                                 public Brasswick::Engine::IPointerEnterHandler,
                                 public Brasswick::Engine::IPointerExitHandler,
                                 public Brasswick::Engine::IPointerClickHandler {
public:
    std::shared_ptr<Hub::Canticle> canticle;
    std::function<void(UIStarholdDeployCanticle*)> onClick;
    std::function<void(UIStarholdDeployCanticle*)> onRollover;
    std::function<void(UIStarholdDeployCanticle*)> onRollout;
    std::function<void()> onChange;

    std::string icon;
    std::string iconRollover;

    const std::shared_ptr<Hub::Canticle>& Canticle() const { return canticle; }
    // Stores the canticle (null empties the slot), shows it, then tells onChange.
    void Select(std::shared_ptr<Hub::Canticle> chosen);
    void Refresh();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    Brasswick::Engine::Image* Icon() const;
    Brasswick::Engine::Image* IconRollover() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
