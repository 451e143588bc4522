#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffectData.h"

namespace Brasswick::UI {

// Whether the effect's object is shown in one state.
class UiButtonEffectDataGameObject : public UiButtonEffectData {
public:
    bool active = true;

    // Editor display condition.
    bool CheckActive() const { return true; }
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
