#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Utils {

// Developer aid: the distinct characters of a text, for building font subsets.
class DistinctAllCharacters : public Engine::Component {
public:
    std::string text;

    void LoadFields(const Engine::FieldReader& fields) override;
    // Logs the distinct characters (UTF-8 code points), sorted by byte order and joined.
    void Analyze();
};

} // namespace Brasswick::Utils
