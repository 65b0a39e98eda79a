#pragma once

#include "document/AbstractDocumentConverterWrapper.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <optional>

// Finds the state document inside the bytes of a preset file. Only the size fields and the document's
// first bytes (a format's marker, or the binary form's type name) are examined, so both the bank layout
// (chunk size at 156) and the single-program layout (chunk size at 56) are taken, whatever their magic words
// say. The file's length is not compared with its sizes: the document is everything after the chunk size, and
// the loaders refuse what they cannot read of it.
class FxpDocumentLocator
{
public:
    struct Location
    {
        std::size_t offset;
        std::size_t size;
    };

    // Smallest file examined.
    static constexpr std::size_t minimumFileSize = 170;

    // The document's place (from the chunk to the end of the bytes), or nothing when the bytes are no
    // preset file: too short or too long, or no chunk whose size runs to the declared end of the file
    // and that starts like a document (or has the size of a legacy record).
    static std::optional<Location> locate(void const* data, std::size_t size,
                                          AbstractDocumentConverterWrapper const& converter);

private:
    // chunkSize: the size the file declares; available: the bytes there are from the chunk on.
    static bool isDocument(unsigned char const* chunk, juce::uint32 chunkSize, std::size_t available,
                           AbstractDocumentConverterWrapper const& converter);
    static bool isBinaryDocument(unsigned char const* chunk, std::size_t comparable);
    static bool isLegacyRecord(unsigned char const* chunk, juce::uint32 chunkSize, std::size_t available,
                               AbstractDocumentConverterWrapper const& converter);
};
