#pragma once

#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Renderer;
} // namespace Brasswick::Engine
namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::UI {

// A unit's model copied for a preview: the battle cursor's tinted copy and the map's figures.
// The copy stands under the holder at local position and rotation zero with the model's local
// scale, on the HUD layer, drawing the model's meshes; parts marked `PreviewDisable` are copied
// switched off and their renderers left out of the list the preview tints. The copy plays the
// model's hologram controller when it names one, and starts from the model's animator values.
class HUDPreviewModel {
public:
    using Renderers = std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer>>;

    // The copy's root, or null without a model; `renderers` is filled with the tinted ones.
    static Brasswick::Engine::GameObject* Copy(Brasswick::Rendering::NodeRenderer3DModel* model,
                                               Brasswick::Engine::GameObject& holder, Renderers& renderers);
    // Puts the object on the HUD layer (when the content has one).
    static void ToHudLayer(Brasswick::Engine::GameObject& object);
    // Destroys every child of the holder, from the last to the first.
    static void DestroyChildren(Brasswick::Engine::GameObject& holder);
};

} // namespace Cindral::Dungeon::UI
