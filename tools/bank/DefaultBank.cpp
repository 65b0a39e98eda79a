#include "DefaultBank.h"

#include "BankDocumentFactory.h"
#include "DefaultWaves.h"
#include "document/FxpFileWriter.h"
#include "document/PluginState.h"
#include "document/PluginStateTransmitter.h"
#include "shell/ServiceProvider.h"

std::unique_ptr<PluginState> DefaultBank::createDocument(ServiceProvider& services)
{
    auto document = std::make_unique<PluginState>(services);
    auto const& waves = DefaultWaves::all();
    for (std::size_t index = 0; index < waves.size(); ++index)
    {
        auto const id = static_cast<Defs::WaveId>(index);
        WaveStateModel::Data::createFrom(document->waves[id], waves[index], StateUpdateContext{});
        // A new document starts every one-shot end at 0; the bank gives each wave its own.
        auto& endPhase = document->oneShotEndPhase[id];
        endPhase.getModifier().setValue(endPhase.getDefaultValue(), StateUpdateContext{});
    }
    return document;
}

juce::MemoryBlock DefaultBank::file()
{
    ServiceProvider services;
    BankDocumentFactory factory(services);
    // No message side is registered, so the service writes the snapshot as it is.
    PluginStateTransmitter transmitter(services, factory, {});
    transmitter.setFormat(PluginStateTransmitter::Format::Zip);
    juce::MemoryBlock document;
    // No time stamp, so that the same waves always give the same bytes.
    PluginStateTransmitter::SaveRequest request{document, {}, std::nullopt, {}, createDocument(services), 0};
    transmitter.writeStateDocument(request);
    return FxpFileWriter::fileOf(document);
}
