#include "CommandLineArguments.h"

juce::StringArray commandLineArguments(int argc, char const* const* argv)
{
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));
    return arguments;
}
