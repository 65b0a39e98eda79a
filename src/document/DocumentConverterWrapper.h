#pragma once

#include "document/AbstractDocumentConverterWrapper.h"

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
        return version == C::legacyVersion ? C::bodySize : -1;
    }

private:
    DocumentConverterWrapper() : AbstractDocumentConverterWrapper(C::legacyVersion) {}
};
