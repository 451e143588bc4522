#pragma once

namespace Brasswick::Engine {

// Single replaces every loaded scene (the kept scene stays); Additive keeps them.
enum class LoadSceneMode { Single, Additive };

} // namespace Brasswick::Engine
