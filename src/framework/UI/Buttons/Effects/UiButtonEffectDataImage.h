#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffectData.h"
#include "platform/util/Color.h"

#include <string>

namespace Brasswick::UI {

// The picture and colour of an image in one state.
class UiButtonEffectDataImage : public UiButtonEffectData {
public:
    // A sprite of the UI atlas by name; empty: no picture.
    std::string sprite;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Editor display conditions.
    bool CheckSprite() const { return true; }
    bool CheckColor() const { return true; }
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
