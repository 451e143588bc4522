#pragma once

namespace Brasswick::Engine {

struct Contact;

// Told when its object's collider starts touching another collider (see ContactTracker),
// on every component of the collider's object that implements it.
class IContactHandler {
public:
    virtual ~IContactHandler() = default;
    virtual void OnContactEnter(const Contact& contact) = 0;
};

} // namespace Brasswick::Engine
