#include "helpers/SearchNodeConstraints.h"

#include "helpers/Search.h"

namespace Cindral::Config {

bool SearchNodeConstraints::IsAvailable(Dungeon::Entities::Node* node) { return node && Search::Nodes.Contains(node); }

} // namespace Cindral::Config
