#pragma once

#include <cstdint>

// Recognises the product's legacy program records: a 32-bit little-endian version word followed by a
// body whose size depends on that version. Legacy documents are recognised by size only; none is read.
class AbstractDocumentConverterWrapper
{
public:
    explicit AbstractDocumentConverterWrapper(std::uint32_t legacyVersionToUse)
        : legacyVersion(legacyVersionToUse)
    {
    }

    virtual ~AbstractDocumentConverterWrapper() = default;

    AbstractDocumentConverterWrapper(AbstractDocumentConverterWrapper const&) = delete;
    AbstractDocumentConverterWrapper& operator=(AbstractDocumentConverterWrapper const&) = delete;

    // The byte size of a record body of that legacy version; -1 for a version the product never wrote.
    virtual int getBodySize(std::uint32_t version) const = 0;

    // The version the product's legacy records carry.
    std::uint32_t const legacyVersion;
};
