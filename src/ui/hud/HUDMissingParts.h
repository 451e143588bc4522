#pragma once

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The parts a HUD template leaves unset, noted while its component finds them and reported
// in one warning that names the component, its object and every missing field.
class HUDMissingParts {
public:
    void Note(bool found, std::string_view field);
    // Nothing when every part was found.
    void Report(std::string_view component, const Brasswick::Engine::GameObject& owner) const;

private:
    std::string missing;
};

} // namespace Cindral::Dungeon::UI
