#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

#include <string>

namespace Cindral::Boot {

// A UI element that opens a scene on top of the loaded ones when clicked, at once and outside
// the state switch. Scene field: "sceneName".
class OpenScene : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    std::string sceneName;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;
};

} // namespace Cindral::Boot
