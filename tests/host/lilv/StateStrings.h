#pragma once

#include <cstddef>
#include <random>
#include <string>

// JUCE's base64 text of bytes (MemoryBlock::toBase64Encoding), as its LV2 wrapper stores a state: the size, a
// dot, then six bits a character, lowest first.
inline std::string juceBase64(const std::string& bytes)
{
    static const char alphabet[] = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
    std::string text = std::to_string(bytes.size()) + ".";
    const auto numBits = bytes.size() * 8;
    text.reserve(text.size() + (numBits + 5) / 6);
    for (std::size_t first = 0; first < numBits; first += 6)
    {
        int value = 0;
        for (std::size_t bit = 0; bit < 6 && first + bit < numBits; ++bit)
            if ((static_cast<unsigned char>(bytes[(first + bit) / 8]) >> ((first + bit) % 8) & 1) != 0)
                value |= 1 << bit;
        text += alphabet[value];
    }
    return text;
}

// A preset of the plugin at pluginUri whose JUCE state string is text (holding no quote and no backslash), as
// Turtle: a long literal, which may hold line breaks.
inline std::string presetWithStateString(const std::string& pluginUri, const std::string& text)
{
    return "@prefix lv2: <http://lv2plug.in/ns/lv2core#> .\n"
           "@prefix pset: <http://lv2plug.in/ns/ext/presets#> .\n"
           "@prefix state: <http://lv2plug.in/ns/ext/state#> .\n"
           "<urn:tovrel:test-state> a pset:Preset ;\n"
           "    lv2:appliesTo <" +
           pluginUri + "> ;\n    state:state [ <" + pluginUri + ":StateString> \"\"\"" + text +
           "\"\"\" ] .\n";
}

// The same count bytes of noise on every call.
inline std::string randomBytes(std::size_t count)
{
    std::minstd_rand generator(7);
    std::string bytes(count, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}
