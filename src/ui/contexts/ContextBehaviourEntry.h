#pragma once

#include "platform/serialization/Archive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Cindral::Contexts {

// One legend slot as a context's definition names it: "slot" (ACTION_1 ... ACTION_8), "term"
// (a localisation term; empty hides the slot) and "glyph" (a GLOBAL_ACTION name, NONE by default).
struct ContextLegendEntry {
    std::string slot;
    std::string term;
    std::string glyph = "NONE";

    void Serialize(Brasswick::Engine::Archive& archive)
    {
        archive.Field("slot", slot);
        archive.Field("term", term);
        archive.Field("glyph", glyph);
    }
};

// One behaviour of a context as its definition lists it: "class" names the behaviour; the
// other fields are its arguments, each read only by the classes that take it ("frameToWait",
// "skin", "actions", "mapping", "value", "state", "disabling").
struct ContextBehaviourEntry {
    std::string behaviourClass;
    std::int32_t frameToWait = 0;
    std::string skin = "SKIN_1";
    std::vector<ContextLegendEntry> actions;
    std::string mapping;
    float value = 0.0f;
    std::string state;
    bool disabling = false;

    void Serialize(Brasswick::Engine::Archive& archive)
    {
        archive.Field("class", behaviourClass);
        archive.Field("frameToWait", frameToWait);
        archive.Field("skin", skin);
        archive.Field("actions", actions);
        archive.Field("mapping", mapping);
        archive.Field("value", value);
        archive.Field("state", state);
        archive.Field("disabling", disabling);
    }
};

} // namespace Cindral::Contexts
