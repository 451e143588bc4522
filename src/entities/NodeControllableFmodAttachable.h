#pragma once

#include "entities/ComponentFmodAttachable.h"

namespace Cindral::Dungeon::Entities {

// The sound-follow form of a unit kind: BASE (the unit base or one of its forms) with the sound
// side its sounds follow, raised once a frame with the frame's delta time while a sound listens.
// The kind names it in its base list; a kind whose frame does more calls this Update first.
// The sound side is a base member, so the kind's own sound members, destroyed first, always
// leave it before it goes.
template <class BASE>
class NodeControllableFmodAttachable : public BASE {
public:
    NodeControllableFmodAttachable() : fmodAttachable(this) {}

    // What the unit's sounds follow: the world position of its transform.
    Brasswick::Sound::IFmodAttachable& GetFmodAttachable() { return fmodAttachable; }
    Brasswick::Sound::IFmodAttachable* FindFmodAttachable() override { return &fmodAttachable; }

protected:
    void Update() override { fmodAttachable.RaiseOnUpdate(); }

private:
    ComponentFmodAttachable fmodAttachable;
};

} // namespace Cindral::Dungeon::Entities
