#pragma once

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Config {

// How logs and notes name a grid entity: its object's name.
class NodeName {
public:
    // "(none)" for null, or for an entity without a node or object.
    static std::string Of(Dungeon::Entities::INode* node);
};

} // namespace Cindral::Config
