#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets the locale variables (LC_ALL, LC_MESSAGES, LANG) for one test and puts the old values
// back, so what the system language reads does not depend on the machine. Null unsets one.
class LocaleVariables {
public:
    LocaleVariables()
    {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    LocaleVariables(const char* all, const char* messages, const char* lang) : LocaleVariables()
    {
        Use(all, messages, lang);
    }
    ~LocaleVariables()
    {
        for (int i = 0; i < 3; ++i) {
            Set(kNames[i], saved[i] ? saved[i]->c_str() : nullptr);
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    void Use(const char* all, const char* messages, const char* lang)
    {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }

private:
    static void Set(const char* name, const char* value)
    {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
};
