#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

// The hub interface's camera, with its full-screen glitch effect.
// Scene field: "glitchMaterial", the material the effect draws with.
class UIStarholdCamera : public Brasswick::Engine::Component {
public:
    static constexpr float kGlitchDuration = 0.5f;

    std::string glitchMaterial;

    // The effect with the glitch material, for 0.5 s from now (a glitch during another starts
    // the 0.5 s again).
    void Glitch();
    bool IsGlitching() const;
    // The material of the full-screen effect: the glitch material while it runs, else none.
    std::string ActiveMaterial() const;
    // How many glitches have been played.
    int GlitchCount() const { return glitchCount; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    double glitchEndsAt = -1.0;
    int glitchCount = 0;
};

} // namespace Cindral::Hub
