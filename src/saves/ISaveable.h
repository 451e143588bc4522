#pragma once

#include <memory>
#include <vector>

namespace Cindral::Saves {

class ISavedInjectable;

// A saved scene object: its records in index order, and the way a loaded record goes back.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual std::vector<std::shared_ptr<ISavedInjectable>> GetData() const = 0;
    virtual void Inject(int index, std::shared_ptr<ISavedInjectable> data) = 0;
    virtual bool IsSaveable() const = 0;
};

} // namespace Cindral::Saves
