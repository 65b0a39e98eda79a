#pragma once

#include <cstdint>

// How a state document is laid out in bytes. Any other value is written as Binary.
enum class StateDocumentFormat : std::int32_t
{
    Binary = 0,  // JUCE's binary value-tree form
    Zip = 1,     // "#zip#", a zero byte, then the binary form as one zlib stream
    Xml = 2,     // the value tree as XML text
    ZipFile = 3, // "#zipFile#", a zero byte, then a zip archive whose entry "data" holds the XML form
};
