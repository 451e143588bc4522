#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Darkens the image on its object.
class UIImageColorColor : public Brasswick::Engine::Component {
public:
    // Lowers the colour's value (in hue, saturation and value) by amount / 255, unclamped.
    // Nothing without an image.
    void ReduceHSVValue(int amount);
};

} // namespace Cindral::Dungeon::UI
