#pragma once

#include "framework/switchers/SwitcherProperty.h"
#include "platform/render/PostProcessLayer.h"

namespace Brasswick::Switchers {

// Overrides for the camera's post-processing layer: its antialiasing mode.
// Content field besides `remove`: antialiasing (0 none .. 3 temporal).
class SwitcherPostProcessLayerProperty : public SwitcherProperty<Engine::PostProcessLayer> {
public:
    Engine::PostProcessLayer::Antialiasing antialiasing = Engine::PostProcessLayer::Antialiasing::None;

    using SwitcherProperty::Apply;
    void Apply(Engine::PostProcessLayer& layer) override { layer.antialiasingMode = antialiasing; }
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::Switchers
