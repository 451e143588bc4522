#pragma once

namespace Cindral::FOV {

// A party whose sources share one field of view; told apart by identity alone.
class IFOVOwner {
public:
    virtual ~IFOVOwner() = default;
};

} // namespace Cindral::FOV
