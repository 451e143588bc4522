#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Saves {

// Base of every record of the save files. Construction leaves the fields empty; a record
// class's static GetDefault constructs one and runs SetDefaultValues.
class SaveData : public Brasswick::Engine::Serializable {
public:
    virtual void SetDefaultValues() {}
    // Run once after the record was read from its file.
    virtual void DataLoaded() {}

protected:
    // What every record's GetDefault does.
    template <class T>
    static std::shared_ptr<T> MakeDefault()
    {
        auto record = std::make_shared<T>();
        record->SetDefaultValues();
        return record;
    }
};

} // namespace Cindral::Saves
