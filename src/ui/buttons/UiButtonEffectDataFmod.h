#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffectData.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The sound a button plays when it enters one state; empty: none. Field: "eventName".
class UiButtonEffectDataFmod : public Brasswick::UI::UiButtonEffectData {
public:
    std::string eventName;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::UI
