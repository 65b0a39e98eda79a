#include "document/LegacyBankStateLoader.h"

#include "document/AbstractDocumentConverterWrapper.h"
#include "document/DocumentBytes.h"
#include "document/PluginStateTransmitter.h"
#include "shell/ServiceProvider.h"
#include "state/VersionedTypeDescriptor.h"

#include <juce_core/juce_core.h>

LegacyBankStateLoader::LegacyBankStateLoader(ServiceProvider& services,
                                             AbstractDocumentConverterWrapper const& converter)
    : documentConverter(converter)
{
    services.fillServiceDelayed(transmitter, ServiceDomain::shared);
}

bool LegacyBankStateLoader::canLoad(Request const& request) const
{
    DocumentBytes const bytes(request);
    if (bytes.size() < 4)
        return false;
    auto const version = static_cast<std::int32_t>(juce::ByteOrder::littleEndianInt(bytes.data()));
    return static_cast<std::int64_t>(version) <= static_cast<std::int64_t>(documentConverter.legacyVersion);
}

PluginStateLoader::Result LegacyBankStateLoader::load(Request const&)
{
    // Before its service is registered there is no document class to ask; the record is refused all the same.
    if (transmitter != nullptr &&
        dynamic_cast<VersionedTypeDescriptor const*>(&transmitter->getStateDescriptor()) == nullptr)
        return Result::failure(differentPluginVersion);
    // Reading a legacy record would need a version named "Legacy" to translate from; the document
    // class has only its stored versions.
    return Result::failure(legacyNotSupported);
}
