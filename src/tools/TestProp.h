#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Tools {

// Drives the "Lumivellslider" value of its mesh renderer's material every frame.
// Field: lumivellSlider (0).
class TestProp : public Brasswick::Engine::Component {
public:
    float lumivellSlider = 0.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Update() override;

private:
    bool warned = false;
};

} // namespace Cindral::Tools
