#pragma once

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// One row of a list screen made from its template under the screen's container, at scale 1
// and local position zero, and its list layout rebuilt. Null after a warning naming the screen
// when the container or the template is missing or the template cannot be made.
Brasswick::Engine::GameObject* MakeRow(const Brasswick::Engine::GameObject& screen, const std::string& templateName,
                                       Brasswick::Engine::GameObject* container);

// Rebuilds the layout of the container after rows came or went.
void RebuildRows(Brasswick::Engine::GameObject* container);

} // namespace Cindral::Dungeon::UI
