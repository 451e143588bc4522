#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// An equipment item of the hub's customisation screen: the icon dragged from the storage and
// plugged into a slot. Here: only its identity, which a slot shows.
class UIEquipment : public Brasswick::Engine::Component {};

} // namespace Cindral::Hub
