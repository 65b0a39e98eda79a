// Feeds arbitrary bytes to the document service's loader chain, as a host's state chunk would arrive,
// and to the preset file reader, as a chosen file would. Nothing may crash, hang, leak or allocate
// without bound; a loaded document's waves are rendered as the product does before using it.
#include "audio/WaveSet.h"
#include "document/DocumentConverter.h"
#include "document/DocumentConverterWrapper.h"
#include "document/FxpDocumentLocator.h"
#include "document/PluginState.h"
#include "document/PluginStateFactory.h"
#include "document/PluginStateTransmitter.h"
#include "services/Texts.h"
#include "shell/ServiceProvider.h"

#include <cstddef>
#include <cstdint>

namespace
{
class FuzzedDocuments : public PluginStateFactory
{
public:
    std::unique_ptr<PluginStateBase> createState() override
    {
        return std::make_unique<PluginState>(services);
    }
    VersionList getVersionList() const override { return {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}; }
    TypeDescriptor const& getStateDescriptor() const override
    {
        return PluginState::getStaticTypeDescriptor();
    }
    AbstractDocumentConverterWrapper const& getDocumentConverter() const override
    {
        return DocumentConverterWrapper<DocumentConverter>::getShared();
    }

    ServiceProvider services;
    PluginStateTransmitter transmitter{services, *this, {}};
};

void load(FuzzedDocuments& documents, std::uint8_t const* data, std::size_t size)
{
    PluginStateLoader::Request request;
    request.data = data;
    request.size = static_cast<int>(size);
    request.requester = LoadingRequester::Daw;
    auto const result = documents.transmitter.loadStateDocument(request);
    if (auto* document = dynamic_cast<PluginState*>(result.state.get());
        document != nullptr && result.success)
        WaveSet(document->waves, document->waveDatas).update();
}
} // namespace

// libFuzzer's entry points.
extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Texts::getInstance().initialise({TextSourceKind::BinaryData, {}}, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    static FuzzedDocuments documents;
    load(documents, data, size);
    auto const& converter = DocumentConverterWrapper<DocumentConverter>::getShared();
    if (auto const found = FxpDocumentLocator::locate(data, size, converter))
        load(documents, data + found->offset, found->size);
    return 0;
}
