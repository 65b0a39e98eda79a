#pragma once

#include <string>
#include <string_view>

// The bytes after "--<name>=" in the first argument that starts so, exactly as the system handed them over
// (a juce::String would turn each byte that is not UTF-8 into U+FFFD, naming another file); empty when no
// argument does.
std::string argumentValue(int argc, char const* const* argv, std::string_view name);
