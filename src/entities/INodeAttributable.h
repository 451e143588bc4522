#pragma once

#include "data/IAttributable.h"
#include "entities/INode.h"

namespace Cindral::Dungeon::Entities {

// An INode that has attributes.
class INodeAttributable : public virtual INode, public virtual Data::IAttributable {
public:

};

} // namespace Cindral::Dungeon::Entities
