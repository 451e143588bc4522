#pragma once

#include "blackbox/StandInCalls.h"
#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Base of the steps that act on one of the world HUD's two slots of a kind (`index` 0 or 1: the
// hovered and the selected cursor or cost label); done at once. Here: it notes its name, the slot
// and any detail the step adds ("StepHUDCursorHide 0").
template <class Derived>
class StepHUDSlotNoted : public Blackbox::Steps::Step {
public:
    Derived& SetIndex(int value)
    {
        index = value;
        return static_cast<Derived&>(*this);
    }
    int GetIndex() const { return index; }

protected:
    explicit StepHUDSlotNoted(const char* name, int index = 0) : name(name), index(index) { SetInstant(); }

    // What the note adds after the slot, starting with a space; nothing by default.
    virtual std::string Detail() const { return {}; }

    void Start() override { if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string(name) + " " + std::to_string(index) + Detail()); }
    void End() override {}

private:
    const char* name;
    int index;
};

} // namespace Cindral::Dungeon::Timelines
