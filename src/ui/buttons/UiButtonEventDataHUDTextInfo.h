#pragma once

#include "framework/UI/Buttons/Events/UiButtonEventData.h"

namespace Cindral::Dungeon::UI {

// What one button event does to the floating text. Fields: "showLine1", "forceHide".
class UiButtonEventDataHUDTextInfo : public Brasswick::UI::UiButtonEventData {
public:
    bool showLine1 = false;
    bool forceHide = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::Component& owner) override;
};

} // namespace Cindral::Dungeon::UI
