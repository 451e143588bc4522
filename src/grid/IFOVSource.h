#pragma once

#include <memory>
#include <unordered_set>

namespace Cindral::FOV {

class IFOVOwner;

// Something that looks out from a set of nodes for its owner. The field of view holds
// sources, owners and node sets by shared handles, so a source that goes away drops out.
template <class T>
class IFOVSource {
public:
    using NodeSet = std::unordered_set<T*>;

    virtual ~IFOVSource() = default;
    virtual std::shared_ptr<IFOVOwner> GetFOVOwner() const = 0;
    // The set itself is kept by the field of view, not a copy of it.
    virtual std::shared_ptr<NodeSet> GetFOVSourceNodes() const = 0;
};

} // namespace Cindral::FOV
