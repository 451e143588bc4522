#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// Marks an object as a tab page of a hub window; tab buttons name the page they select.
class UIStarholdTab : public Brasswick::Engine::Component {};

} // namespace Cindral::Hub
