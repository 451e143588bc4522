#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine::BlackboxSupport {

// A stand-in animation controller: only its enabled flag, which the waiting steps read. The
// real animation controllers replace it.
class Animator : public Component {};

} // namespace Brasswick::Engine::BlackboxSupport
