#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Tools {

// A mesh-combining sample: at start every skinned mesh below the object becomes one renderer
// on the object (the parts' objects destroyed), combined with the object at the origin and put
// back where it stood. Our renderers draw in their bind pose and carry no bones, so the merge is
// of the geometry alone.
class SkinnedCharacterCombiner : public Brasswick::Engine::Component {
public:
    // The lit shader the combined model is drawn with.
    static constexpr const char* kShader = "Cindral/Lit";

protected:
    void Start() override;
};

} // namespace Cindral::Tools
