#pragma once

#include <string>

namespace Brasswick::Localization {

class ILocalizable;

class ILocalizableExtensions {
public:
    // The item's display text in the current language: its own parameters first, then its
    // plural variant, then the global parameters. A term without a translation is returned as
    // it is, untouched.
    static std::string Translate(const ILocalizable& localizable);
};

} // namespace Brasswick::Localization
