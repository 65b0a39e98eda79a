/*
 * Sets or removes one environment variable for a scope and restores what it was when the scope
 * ends. The name pointer is stored, not copied, so it must outlive the object.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or clears an environment variable for a scope.
class ScopedEnvironment
{
public:
    ScopedEnvironment(char const* variableName, char const* value) : name(variableName)
    {
        if (auto const* old = std::getenv(name))
            previous = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    ~ScopedEnvironment()
    {
        // An empty optional means the variable did not exist, so it is removed again rather than
        // set to an empty value.
        if (previous.has_value())
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

    ScopedEnvironment(ScopedEnvironment const&) = delete;
    ScopedEnvironment& operator=(ScopedEnvironment const&) = delete;

private:
    char const* name;
    std::optional<std::string> previous;
};
