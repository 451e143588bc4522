#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Boot {

// The logo's picture: puts "<content>/textures/<image>.png" on the raw image of its object.
// A picture that is missing or unreadable is logged and the raw image is switched off, so the
// logo phase runs its duration blank rather than showing a stand-in.
// Scene field: "image" (a texture name, '/'-separated folders allowed, inside the textures).
class GameInitializeLogoImage : public Brasswick::Engine::Component {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    const std::string& Image() const { return image; }

protected:
    void Awake() override;

private:
    std::string image;
};

} // namespace Cindral::Boot
