#pragma once

#include <typeindex>

namespace Brasswick::Observers {

// A subject of any message type, so callers holding subjects of mixed types can ask which.
class ISubject {
public:
    virtual ~ISubject() = default;
    virtual std::type_index GetMessageType() const = 0;
};

} // namespace Brasswick::Observers
