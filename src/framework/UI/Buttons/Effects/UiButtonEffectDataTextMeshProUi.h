#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffectData.h"
#include "platform/util/Color.h"

namespace Brasswick::UI {

// The colour of a label in one state.
class UiButtonEffectDataTextMeshProUi : public UiButtonEffectData {
public:
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Editor display condition.
    bool CheckColor() const { return true; }
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
