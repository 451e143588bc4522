#pragma once

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

// What the unit preview and selection widgets share: their children emptied last to first, and
// a template made under a parent, with one warning naming component and field when it fails.
struct UIStarholdDeployWidgets {
    static void DestroyChildren(Brasswick::Engine::GameObject* parent);
    static Brasswick::Engine::GameObject* Make(const std::string& templatePath, Brasswick::Engine::GameObject* parent,
                                               std::string_view component, std::string_view field);
};

} // namespace Cindral::Hub
