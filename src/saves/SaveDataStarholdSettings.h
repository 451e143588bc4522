#pragma once

namespace Cindral::Saves {

// The campaign's options; here only what unit scores read.
class SaveDataStarholdSettings {
public:
    // The campaign's hub-currency reward modifier in percent.
    int NoctrineModifier = 0;
};

} // namespace Cindral::Saves
