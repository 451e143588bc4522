#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Utils {

// Marks the object that holds level-editing helpers in a scene; it does nothing itself.
class LevelEditorContainer : public Engine::Component {};

} // namespace Brasswick::Utils
