#pragma once

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// What the visibility companions switch: every UI graphic and every renderer of an object and
// of its children, inactive ones too. The objects themselves stay active.
class UiButtonVisibility {
public:
    static void SetGraphicsAndRenderers(Brasswick::Engine::GameObject& root, bool on);
};

} // namespace Cindral::Dungeon::UI
