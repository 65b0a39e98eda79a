#pragma once

#include "document/AbstractDocumentConverterWrapper.h"

#include <cstddef>
#include <optional>

// Finds the state document inside the bytes of a preset file. Only the size fields and the document's
// first bytes are examined, so both the bank layout (chunk size at 156) and the single-program layout
// (chunk size at 56) are taken, whatever their magic words say.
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

    // The document's place, or nothing when the bytes are no preset file: too short or too long, a
    // byte size that disagrees with the file's length, or no chunk that both runs to the end of the
    // file and starts like a document (or has the size of a legacy record).
    static std::optional<Location> locate(void const* data, std::size_t size,
                                          AbstractDocumentConverterWrapper const& converter);

private:
    static bool isDocument(unsigned char const* chunk, std::size_t size,
                           AbstractDocumentConverterWrapper const& converter);
    static bool isLegacyRecord(unsigned char const* chunk, std::size_t size,
                               AbstractDocumentConverterWrapper const& converter);
};
