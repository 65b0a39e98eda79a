#include "document/FxpDocumentLocator.h"

#include "document/FxpHeader.h"
#include "document/PluginStateBase.h"
#include "document/StateDocumentMarkers.h"
#include "services/StateDocumentLimits.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>

std::optional<FxpDocumentLocator::Location>
FxpDocumentLocator::locate(void const* data, std::size_t size,
                           AbstractDocumentConverterWrapper const& converter)
{
    if (data == nullptr || size < minimumFileSize || size > StateDocumentLimits::maxBytes)
        return std::nullopt;
    auto const* bytes = static_cast<unsigned char const*>(data);
    auto const byteSize = juce::ByteOrder::bigEndianInt(bytes + 4);

    for (auto const position : {FxpHeader::bankChunkSizePosition, FxpHeader::programChunkSizePosition})
    {
        auto const chunkSize = juce::ByteOrder::bigEndianInt(bytes + position);
        // The chunk runs to the end of the declared content (32-bit arithmetic, as the fields are).
        if (chunkSize != static_cast<juce::uint32>(byteSize + 4 - position))
            continue;
        auto const offset = position + 4;
        if (isDocument(bytes + offset, chunkSize, size - offset, converter))
            return Location{offset, size - offset};
    }
    return std::nullopt;
}

bool FxpDocumentLocator::isDocument(unsigned char const* chunk, juce::uint32 chunkSize, std::size_t available,
                                    AbstractDocumentConverterWrapper const& converter)
{
    auto const comparable = std::min<std::size_t>(chunkSize, available);
    for (auto const* marker : StateDocumentMarkers::documentStarts)
        if (StateDocumentMarkers::startsWith(chunk, comparable, marker))
            return true;
    return isBinaryDocument(chunk, comparable) || isLegacyRecord(chunk, chunkSize, available, converter);
}

// The binary form, which a preset saved in that format holds, has no marker: it starts with the document's
// type name and a zero byte.
bool FxpDocumentLocator::isBinaryDocument(unsigned char const* chunk, std::size_t comparable)
{
    auto const length = std::strlen(PluginStateBase::typeName);
    return comparable > length &&
           StateDocumentMarkers::startsWith(chunk, comparable, PluginStateBase::typeName) &&
           chunk[length] == '\0';
}

// A bare legacy body, or a whole legacy record whose version word the body repeats.
bool FxpDocumentLocator::isLegacyRecord(unsigned char const* chunk, juce::uint32 chunkSize,
                                        std::size_t available,
                                        AbstractDocumentConverterWrapper const& converter)
{
    auto const declared = static_cast<std::int64_t>(static_cast<juce::int32>(chunkSize));
    if (declared < 4 || available < 8)
        return false;
    auto const bodySize =
        static_cast<std::int64_t>(converter.getBodySize(juce::ByteOrder::littleEndianInt(chunk)));
    return bodySize == declared || (bodySize + 4 == declared && std::memcmp(chunk, chunk + 4, 4) == 0);
}
