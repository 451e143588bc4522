/*
 * Answers questions about the machine and its user's language from sysfs, the host name, uname,
 * sysconf and the locale variables. Nothing is cached, so each query asks the system again.
 * Failures raise no error here: texts come back empty, the memory size 0, and the enums Unknown or
 * Other. GetSystemLanguage only picks the variable; LanguageFromLocale does the parsing and can be
 * used on its own.
 */
#include "platform/system/SystemInfo.h"

#include "platform/core/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <sys/utsname.h>
#include <unistd.h>

namespace Brasswick::Engine {

namespace {

// sysfs reports one page as the size of its small text files.
constexpr std::size_t kMaxProductNameBytes = 4096;

std::string Trimmed(std::string text)
{
    // Takes unsigned char because isspace is undefined for negative values, which a plain char
    // above 0x7F may have.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() turns the reverse position into the one just after the last non-blank character, so
    // "X1 \n" is cut to "X1". For an all-blank text the first erase has already left nothing.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

bool Uname(utsname& out)
{
    return ::uname(&out) == 0;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

const char* SystemInfo::DeviceTypeName(DeviceType type)
{
    // Without a default label the compiler can warn about an enumerator added later; a value
    // outside the enum still gets "Unknown" below.
    switch (type) {
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
    case DeviceType::Unknown: break;
    }
    return "Unknown";
}

const char* SystemInfo::OperatingSystemFamilyName(OperatingSystemFamily family)
{
    switch (family) {
    case OperatingSystemFamily::MacOSX: return "MacOSX";
    case OperatingSystemFamily::Windows: return "Windows";
    case OperatingSystemFamily::Linux: return "Linux";
    case OperatingSystemFamily::Other: break;
    }
    return "Other";
}

std::string SystemInfo::DeviceName()
{
    char name[256] = {};
    // Passing one byte less than the zeroed buffer keeps the last byte 0, since gethostname may
    // leave a cut-off name unterminated.
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

std::string SystemInfo::DeviceModel()
{
    const FileSystem::ReadResult product =
        FileSystem::ReadFile("/sys/devices/virtual/dmi/id/product_name", kMaxProductNameBytes);
    if (product) {
        std::string name = Trimmed(product.text);
        // A blank product name counts as none, and the model falls back to the hardware name of
        // uname, such as "x86_64".
        if (!name.empty()) {
            return name;
        }
    }
    utsname system{};
    return Uname(system) ? std::string(system.machine) : std::string();
}

std::string SystemInfo::OperatingSystem()
{
    utsname system{};
    if (!Uname(system)) {
        return {};
    }
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

SystemInfo::OperatingSystemFamily SystemInfo::GetOperatingSystemFamily()
{
    utsname system{};
    if (Uname(system) && std::strcmp(system.sysname, "Linux") == 0) {
        return OperatingSystemFamily::Linux;
    }
    return OperatingSystemFamily::Other;
}

int SystemInfo::SystemMemorySize()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 for a value it cannot determine.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // The cast applies before the multiplication, so the byte count is computed in long long even
    // where long has 32 bits. 4194304 pages of 4096 bytes give 16384; a partial mebibyte is
    // dropped.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

SystemLanguage SystemInfo::GetSystemLanguage()
{
    // In POSIX order of precedence, with an empty variable treated as unset. The first non-empty
    // one decides, even when its language turns out Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            return LanguageFromLocale(value);
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::LanguageFromLocale(std::string_view locale)
{
    // "pt_BR.UTF-8" splits into "pt" and "br.utf-8". With no separator `end` is npos and the whole
    // text is the language.
    const std::size_t end = locale.find_first_of("_.@-");
    const std::string language = Lower(locale.substr(0, end));
    const std::string rest = end == std::string_view::npos ? std::string() : Lower(locale.substr(end + 1));
    if (language == "c" || language == "posix") {
        return SystemLanguage::English;
    }
    if (language == "zh") {
        // Drops the encoding or modifier: "zh_TW.UTF-8" leaves "tw", hence Traditional. A bare
        // "zh" has no region and gives plain Chinese.
        const std::string region = rest.substr(0, rest.find_first_of(".@"));
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") {
            return SystemLanguage::ChineseTraditional;
        }
        if (region == "cn" || region == "sg" || region == "hans") {
            return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    static constexpr std::pair<const char*, SystemLanguage> kLanguages[] = {
        {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},    {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},  {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},    {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},   {"sh", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    // `language` is a std::string, so this compares text, not pointers. The match is exact and
    // needs the lower-case codes of the table; several codes may share one language, as "nb", "nn"
    // and "no" do.
    for (const auto& [code, value] : kLanguages) {
        if (language == code) {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

} // namespace Brasswick::Engine
