#pragma once

#include "platform/serialization/Serializable.h"

namespace Cindral::Saves {

// Base of every record of the save files. Construction leaves the fields empty; a record
// class's static GetDefault constructs one and runs SetDefaultValues.
class SaveData : public Brasswick::Engine::Serializable {
public:
    virtual void SetDefaultValues() {}
    // Run once after the record was read from its file.
    virtual void DataLoaded() {}
};

} // namespace Cindral::Saves
