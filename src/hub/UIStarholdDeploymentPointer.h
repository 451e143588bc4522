#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Hub {

class Deployment;
class UIStarholdCampaign;

// A past run's marker on the campaign view's awakening gauge. Under the pointer its icon grows
// and the campaign view shows the run's preview beside it; leaving undoes both. With a pad, the
// pointer simulation on the marker's button enters at the marker.
// Scene fields: "iconImage" (child path of the icon), "btnGamepad" (child path of the object
// given the gamepad focus; the marker itself when unset).
class UIStarholdDeploymentPointer : public Brasswick::Engine::Component,
                                    public Brasswick::Engine::IPointerEnterHandler,
                                    public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr float kHoverScale = 1.1f;

    std::shared_ptr<Deployment> deployment;

    void Populate(std::shared_ptr<Deployment> run);
    Brasswick::Engine::GameObject* BtnGamepad() const;
    Brasswick::Engine::Image* IconImage() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void ScaleIcon(float scale) const;
    // The campaign view the marker stands in; null outside one.
    UIStarholdCampaign* Campaign() const;

    std::string iconImage;
    std::string btnGamepad;
};

} // namespace Cindral::Hub
