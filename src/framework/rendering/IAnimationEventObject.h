#pragma once

namespace Brasswick::Rendering {

// Something a model's animation event carries and sets off when the event fires (a camera
// shake, for one).
class IAnimationEventObject {
public:
    virtual ~IAnimationEventObject() = default;
    virtual void Play() = 0;
};

} // namespace Brasswick::Rendering
