/*
 * Answers pointer queries straight from the mouse given at construction, which is not owned and
 * must therefore outlive this object.
 */
#include "platform/input/MousePointerSource.h"

#include "platform/input/Mouse.h"

namespace Brasswick::Engine {

glm::vec2 MousePointerSource::Position() const { return mouse->Position(); }
bool MousePointerSource::LeftButtonDown() const { return mouse->GetButtonDown(0); }
bool MousePointerSource::LeftButtonHeld() const { return mouse->GetButton(0); }
bool MousePointerSource::LeftButtonUp() const { return mouse->GetButtonUp(0); }

} // namespace Brasswick::Engine
