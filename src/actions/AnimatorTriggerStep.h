#pragma once

#include "entities/NodeConfig.h"

#include <memory>

namespace Brasswick::Engine {
class Animator;
}
namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Actions {

// A step that sets the trigger on a unit model's animator when it runs (nothing without an
// animator, or once it is gone). Stands until the animator steps are built.
std::shared_ptr<Blackbox::Steps::IStep> AnimatorTriggerStep(Brasswick::Engine::Animator* animator,
                                                            Entities::NodeConfig::TRIGGER trigger);

} // namespace Cindral::Dungeon::Actions
