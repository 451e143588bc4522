#pragma once

#include "framework/GameSystems/AssetLibrary.h"

namespace Cindral::Hub {

// The hub interface's registry; it holds nothing yet.
class UIStarholdLibrary : public Brasswick::GameSystems::AssetLibrary<UIStarholdLibrary> {};

} // namespace Cindral::Hub
