#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// A canticle item of the hub's shop.
class UIStarholdShopCanticleItem : public Brasswick::Engine::Component {};

} // namespace Cindral::Hub
