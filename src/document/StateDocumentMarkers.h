#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Texts that mark and decorate a stored state document.
namespace StateDocumentMarkers
{
inline constexpr char const* zip = "#zip#";
inline constexpr char const* zipFile = "#zipFile#";
inline constexpr char const* xml = "<?xml";

// The name of the one zip entry that holds a format-3 document.
inline constexpr char const* zipFileEntry = "data";

inline constexpr char const* programName = "ProgramName";
inline constexpr char const* programTag = "ProgramTag";
inline constexpr char const* timestamp = "timestamp";

// What a preset file's chunk must start with to count as a document, in the order they are tried.
inline constexpr std::array<char const*, 3> documentStarts{zip, zipFile, xml};

// True when the size bytes at data start with the marker's characters (its zero byte not compared).
bool startsWith(void const* data, std::size_t size, char const* marker);
} // namespace StateDocumentMarkers
