#pragma once

namespace Brasswick::Triggers {

// A lifecycle step of scene components, run by the object initialisation on every component of
// a new scene object (set-up, then preparation, then initialisation).
class IPreparable {
public:
    virtual ~IPreparable() = default;
    virtual void Prepare() = 0;
};

} // namespace Brasswick::Triggers
