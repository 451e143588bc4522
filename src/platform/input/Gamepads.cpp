/*
 * Keeps the list of connected pads across frames. Add and Remove change it as devices come and go;
 * a removed pad is only marked, and BeginFrame erases it on the next frame. Pointers handed out go
 * into the vector, so they hold only until the next Add or BeginFrame.
 */
#include "platform/input/Gamepads.h"

#include <algorithm>

namespace Brasswick::Engine {

int Gamepads::Count() const
{
    return static_cast<int>(std::count_if(pads.begin(), pads.end(), [](const Slot& s) { return !s.removed; }));
}

const Gamepad* Gamepads::First() const
{
    // Pads are appended in order of arrival, so the first slot not removed is the earliest.
    for (const Slot& slot : pads) {
        if (!slot.removed) return &slot.pad;
    }
    // A pad pulled this frame still reports its releases.
    return pads.empty() ? nullptr : &pads.front().pad;
}

const Gamepad* Gamepads::Find(int id) const { return const_cast<Gamepads*>(this)->FindMutable(id); }

Gamepad* Gamepads::FindMutable(int id)
{
    for (Slot& slot : pads) {
        if (slot.pad.Id() == id && !slot.removed) return &slot.pad;
    }
    return nullptr;
}

void Gamepads::BeginFrame()
{
    std::erase_if(pads, [](const Slot& s) { return s.removed; });
    for (Slot& slot : pads) slot.pad.BeginFrame();
    changed = false;
}

Gamepad* Gamepads::Add(int id)
{
    if (Gamepad* existing = FindMutable(id)) return existing;
    // Count leaves out removed pads, so one pulled this frame frees its place at once.
    if (Count() >= static_cast<int>(kMaxPads)) return nullptr;
    pads.push_back({Gamepad(id), false});
    changed = true;
    return &pads.back().pad;
}

void Gamepads::Remove(int id)
{
    // The slot stays marked, so the same id plugged in again this frame gets a new slot beside it.
    for (Slot& slot : pads) {
        if (slot.pad.Id() == id && !slot.removed) {
            slot.pad.ReleaseAll();
            slot.removed = true;
            changed = true;
        }
    }
}

} // namespace Brasswick::Engine
