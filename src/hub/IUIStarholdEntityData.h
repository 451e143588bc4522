#pragma once

#include <memory>

namespace Cindral::Hub {

class EntityData;

// A hub widget that shows a unit record; a unit preview refreshes every one below it at once.
class IUIStarholdEntityData {
public:
    virtual ~IUIStarholdEntityData() = default;
    virtual void Populate(std::shared_ptr<EntityData> data) = 0;
};

} // namespace Cindral::Hub
