#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

// One point of the cognition gauge: its image, on the same object, and two particle bursts
// below it, one played when the point is gained and one when it is spent. The bursts are
// child paths ("vfxGain", "vfxUse") of objects with a particle system.
class UICognitionItem : public Brasswick::Engine::Component {
public:
    // Stops both bursts and turns them off.
    void Initialize();
    // Turns on (and plays) the gain burst.
    void Gain();
    // Turns on (and plays) the spend burst.
    void Spend();

    // The point's own image, or null.
    Brasswick::Engine::Image* GetImage() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    std::string vfxGain;
    std::string vfxUse;
    // Other looks of the point, kept for the artists; the gauge draws with the image only.
    std::vector<std::string> icons;
};

} // namespace Cindral::Dungeon::UI
