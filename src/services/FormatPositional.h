#pragma once

#include "services/FormatSpecifier.h"

#include <juce_core/juce_core.h>

#include <ostream>
#include <type_traits>
#include <vector>

namespace Internal
{
// One positional argument as the formatter sees it.
class ArgumentBase
{
public:
    virtual ~ArgumentBase() = default;
    virtual void write(std::ostream& out) const = 0;
    virtual void write(std::ostream& out, const FormatSpec& spec) const = 0;
};

// Points at a value of the call (int or juce::String); lives only during one formatPositional call.
template <typename T>
class Argument final : public ArgumentBase
{
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, juce::String>,
                  "formatPositional takes int and juce::String arguments");

public:
    explicit Argument(const T& v) : value(&v) {}

    void write(std::ostream& out) const override
    {
        if constexpr (std::is_same_v<T, int>)
            out << *value;
        else
            out << value->toStdString();
    }

    void write(std::ostream& out, const FormatSpec& spec) const override;

private:
    const T* value;
};

void writeWithSpec(std::ostream& out, const FormatSpec& spec, const ArgumentBase& argument);

template <typename T>
void Argument<T>::write(std::ostream& out, const FormatSpec& spec) const
{
    writeWithSpec(out, spec, *this);
}

juce::String formatArguments(const char* format, const std::vector<const ArgumentBase*>& arguments);
} // namespace Internal

// Fills "{}", "{N}" and "{N:spec}" placeholders of a fixed UTF-8 text with int and juce::String arguments,
// numbered from 0; "{{" and "}}" stand for braces. Malformed placeholders and those without an argument
// are written as they stand.
template <typename... Values>
juce::String formatPositional(const char* format, Values... values)
{
    const std::tuple<Internal::Argument<Values>...> wrapped{Internal::Argument<Values>(values)...};
    const std::vector<const Internal::ArgumentBase*> arguments = std::apply(
        [](const auto&... argument) { return std::vector<const Internal::ArgumentBase*>{&argument...}; },
        wrapped);
    return Internal::formatArguments(format, arguments);
}
