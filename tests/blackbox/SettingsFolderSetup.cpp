#include "support/SettingsFolder.h"

namespace {

// Missions poll the key bindings every frame; their store stays out of the real data folder.
const ::testing::Environment* const settingsFolder = ::testing::AddGlobalTestEnvironment(new SettingsFolder);

} // namespace
