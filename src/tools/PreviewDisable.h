#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Tools {

// Marks a part of a unit's model that its previews leave out: the cursor's tinted copy and the
// map's figures skip its renderers and keep its object switched off. No fields, no behaviour.
class PreviewDisable : public Brasswick::Engine::Component {
};

} // namespace Cindral::Tools
