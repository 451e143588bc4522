#pragma once

#include <string>

namespace Brasswick::Engine {

// How the SDL2 renderer draws one shader: its blend, whether the main light shades it, and
// which of its properties carry the colour and the fade. Everything else a material holds is
// stored and recorded, not drawn.
struct ShaderDraw {
    enum class Mode { Opaque, Transparent, Additive, Unlit };

    Mode mode = Mode::Opaque;
    std::string colorProperty = "_Color";
    // Empty when the shader has no fade.
    std::string fadeProperty;

    bool Lit() const { return mode == Mode::Opaque || mode == Mode::Transparent; }
};

} // namespace Brasswick::Engine
