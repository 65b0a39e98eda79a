#include "document/FxpDocumentLocator.h"

#include "document/FxpHeader.h"
#include "document/StateDocumentLimits.h"
#include "document/StateDocumentMarkers.h"

#include <juce_core/juce_core.h>

#include <cstring>

std::optional<FxpDocumentLocator::Location>
FxpDocumentLocator::locate(void const* data, std::size_t size,
                           AbstractDocumentConverterWrapper const& converter)
{
    if (data == nullptr || size < minimumFileSize || size > StateDocumentLimits::maxBytes)
        return std::nullopt;
    auto const* bytes = static_cast<unsigned char const*>(data);
    auto const byteSize = static_cast<std::size_t>(juce::ByteOrder::bigEndianInt(bytes + 4));
    if (byteSize + 8 != size)
        return std::nullopt;

    for (auto const position : {FxpHeader::bankChunkSizePosition, FxpHeader::programChunkSizePosition})
    {
        auto const chunkSize = static_cast<std::size_t>(juce::ByteOrder::bigEndianInt(bytes + position));
        auto const offset = position + 4;
        if (chunkSize + offset == size && isDocument(bytes + offset, chunkSize, converter))
            return Location{offset, chunkSize};
    }
    return std::nullopt;
}

bool FxpDocumentLocator::isDocument(unsigned char const* chunk, std::size_t size,
                                    AbstractDocumentConverterWrapper const& converter)
{
    for (auto const* marker : StateDocumentMarkers::documentStarts)
        if (StateDocumentMarkers::startsWith(chunk, size, marker))
            return true;
    return isLegacyRecord(chunk, size, converter);
}

// A bare legacy body, or a whole legacy record whose version word the body repeats.
bool FxpDocumentLocator::isLegacyRecord(unsigned char const* chunk, std::size_t size,
                                        AbstractDocumentConverterWrapper const& converter)
{
    if (size < 4)
        return false;
    auto const bodySize = converter.getBodySize(juce::ByteOrder::littleEndianInt(chunk));
    if (bodySize < 0)
        return false;
    auto const body = static_cast<std::size_t>(bodySize);
    return size == body || (size == body + 4 && size >= 8 && std::memcmp(chunk, chunk + 4, 4) == 0);
}
