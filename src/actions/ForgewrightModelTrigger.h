#pragma once

#include "entities/NodeConfig.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Actions {

// A step that sets the trigger on the commander's model animator when it runs (nothing once
// the model or its animator is gone).
std::shared_ptr<Blackbox::Steps::IStep> ForgewrightModelTrigger(Entities::NodeForgewright& unit,
                                                                Entities::NodeConfig::TRIGGER trigger);

} // namespace Cindral::Dungeon::Actions
