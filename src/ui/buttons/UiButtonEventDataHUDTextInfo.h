#pragma once

#include "framework/UI/Buttons/Events/UiButtonEventData.h"

namespace Brasswick::UI {

// What one button event does to a floating text: show its first line for good, hide it all.
class UiButtonEventDataHUDTextInfo : public UiButtonEventData {
public:
    bool showLine1 = false;
    bool forceHide = false;

    void LoadFields(const Engine::FieldReader& fields, const Engine::Component& owner) override;
};

} // namespace Brasswick::UI
