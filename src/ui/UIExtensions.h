#pragma once

#include <functional>

namespace Brasswick::Engine {
class Button;
class Image;
class Transform;
} // namespace Brasswick::Engine
namespace Cindral::Dungeon::Data {
class SkillBehaviourIcons;
}

namespace Cindral::Dungeon::UI {

class UIExtensions {
public:
    // Moves the transform directly under the nearest canvas above it, keeping its world
    // position; nothing without one.
    static void DetachToCanvas(Brasswick::Engine::Transform& transform);
    // Replaces the button's run-time listeners with `action` (none: no listener); nothing
    // without a button.
    static void Bind(Brasswick::Engine::Button* button, std::function<void()> action);
    // The skill's icon on the image (its own, else its equipment's); no sprite without icons.
    static void ShowSkillIcon(Brasswick::Engine::Image& image, const Data::SkillBehaviourIcons* icons);
};

} // namespace Cindral::Dungeon::UI
