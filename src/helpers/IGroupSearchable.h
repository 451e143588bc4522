#pragma once

#include <optional>

namespace Cindral::Config {

// A registry member that belongs to a group of kind G, or to none.
template <class G>
class IGroupSearchable {
public:
    virtual ~IGroupSearchable() = default;

    virtual std::optional<G> GetGroup() const = 0;
};

} // namespace Cindral::Config
