#pragma once

#include "framework/UI/Buttons/Events/UiButtonEventData.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The sound one button event plays. Field: "evtName".
class UiButtonEventDataFmod : public Brasswick::UI::UiButtonEventData {
public:
    std::string evtName;

    void LoadFields(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::Component& owner) override;
};

} // namespace Cindral::Dungeon::UI
