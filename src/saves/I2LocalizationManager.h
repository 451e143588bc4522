#pragma once

#include "boot/I2LocalizationManager.h"

namespace Cindral::Saves {

// The save captions use the game's text functions.
using Boot::I2LocalizationManager;

} // namespace Cindral::Saves
