#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class SkinnedMeshRenderer;
}

namespace Cindral::Tools {

// A character-assembling sample: at start the head template `headResource` is made under the
// object, and its parts "body", "cabeca" (left half of the texture) and "uniform", "shirt"
// (right half) become one renderer on the object, once a "base" part is found; the head and the
// parts are destroyed and the object put back where it stood. Our renderers carry no bones, so
// the base lends its count of child objects (its skeleton) to the log line and nothing else.
// Field: headResource ("Heads/BaseHead", a template path).
class CharacterAssembler : public Brasswick::Engine::Component {
public:
    static constexpr const char* kShader = "Cindral/Lit";

    std::string headResource = "Heads/BaseHead";

    // The first skinned mesh below whose object's name holds `fragment`; an error naming the
    // missing part otherwise.
    Brasswick::Engine::SkinnedMeshRenderer* FindByName(const std::string& fragment) const;
    void ConstructCharacter();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override { ConstructCharacter(); }
};

} // namespace Cindral::Tools
