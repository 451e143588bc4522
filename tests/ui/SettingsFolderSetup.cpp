#include "support/SettingsFolder.h"

namespace {

// The mission input reads the key bindings; their store stays out of the real data folder.
const ::testing::Environment* const settingsFolder = ::testing::AddGlobalTestEnvironment(new SettingsFolder);

} // namespace
