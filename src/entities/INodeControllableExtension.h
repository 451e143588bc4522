#pragma once

#include <optional>
#include <string>

namespace Cindral::Dungeon::Entities {

class INodeControllable;

// Rules on units read from their entity and definition.
class INodeControllableExtension {
public:
    // The selection sound of the unit's own definition asset (never its copy); none for null,
    // for an empty text, or for a definition that is not a unit's. The commander's comes from
    // its record's visual identity, which it does not carry yet: none.
    static std::optional<std::string> GetSfxSelection(const INodeControllable* unit);
    // The cost its player-side entity reports; 0 for any other.
    static int GetDeploymentCognitionCost(const INodeControllable* unit);
};

} // namespace Cindral::Dungeon::Entities
