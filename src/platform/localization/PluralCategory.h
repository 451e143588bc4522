#pragma once

namespace Brasswick::Engine {

// The plural categories a language may distinguish. The names are what the plural tags in
// translated texts spell ("[i2p_One]", "[i2p_Plural]"), so they must not change.
enum class PluralCategory { Zero, One, Two, Few, Many, Plural };

constexpr const char* PluralCategoryName(PluralCategory category)
{
    switch (category) {
    case PluralCategory::Zero: return "Zero";
    case PluralCategory::One: return "One";
    case PluralCategory::Two: return "Two";
    case PluralCategory::Few: return "Few";
    case PluralCategory::Many: return "Many";
    case PluralCategory::Plural: return "Plural";
    }
    return "Plural";
}

} // namespace Brasswick::Engine
