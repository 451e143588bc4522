#pragma once

#include "platform/content/ContentLoadResult.h"

#include <string>
#include <vector>

// Whether any load error names every one of the pieces.
inline bool AnyErrorNames(const Brasswick::Engine::ContentLoadResult& result, const std::vector<std::string>& pieces)
{
    for (const std::string& error : result.errors) {
        bool all = true;
        for (const std::string& piece : pieces) all = all && error.find(piece) != std::string::npos;
        if (all) return true;
    }
    return false;
}
