#pragma once

#include <memory>
#include <string_view>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::Timelines {

// The shared material of a full-screen effect by its content name; none for an empty name or
// without an application. A name that loads no material is logged by the renderer's content,
// which draws it in its fallback colour.
std::shared_ptr<Brasswick::Engine::Material> ScreenMaterial(std::string_view name);

} // namespace Cindral::Dungeon::Timelines
