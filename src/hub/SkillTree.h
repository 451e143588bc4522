#pragma once

#include <cstdint>

namespace Cindral::Hub {

// A commander's tree of skills. Here only the disciplines a tree belongs to; content and saves
// hold the numbers.
class SkillTree {
public:
    enum class TYPE : std::int32_t {
        FARWENDER = 0,
        BASTIMER = 1,
        ORVANDEL = 2,
        QUILLMOND = 3,
        TALLOWAIN = 4,
        ARDELION = 5,
        KYRATHI = 6
    };
};

} // namespace Cindral::Hub
