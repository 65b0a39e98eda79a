#pragma once

#include "document/AbstractDocumentConverterWrapper.h"

#include <map>

// The legacy record facts of the converter C, shared by the whole process.
template <class C>
class DocumentConverterWrapper final : public AbstractDocumentConverterWrapper
{
public:
    static AbstractDocumentConverterWrapper const& getShared()
    {
        static DocumentConverterWrapper const wrapper;
        return wrapper;
    }

    int getBodySize(std::uint32_t version) const override
    {
        static std::map<std::uint32_t, int> const bodySizes{{C::legacyVersion, C::bodySize}};
        auto const found = bodySizes.find(version);
        return found != bodySizes.end() ? found->second : -1;
    }

private:
    DocumentConverterWrapper() : AbstractDocumentConverterWrapper(C::legacyVersion) {}
};
