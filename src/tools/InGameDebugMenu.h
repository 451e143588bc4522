#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Tools {

// A placeholder for the in-game debug menu of test scenes: no fields, no behaviour.
class InGameDebugMenu : public Brasswick::Engine::Component {
};

} // namespace Cindral::Tools
