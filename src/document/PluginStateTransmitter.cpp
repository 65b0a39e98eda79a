/*
 * Implements the document service's save and load paths. A save can first copy the live document
 * into the request's snapshot, then stamps version, product and requester metadata, encodes the
 * snapshot into a value tree, adds program name, tag and timestamp as root properties and writes
 * it in the current format. A load runs the loader chain, whose loaders call back into
 * readStateDocument or createDefaultState; reading lifts the root's name and tag into metadata,
 * checks the stored version against the factory's list, then decodes and sanitises. completeLoad
 * passes a successful result through the virtual hooks to the transmit target as one forced root
 * update and posts the report.
 */
#include "document/PluginStateTransmitter.h"

#include "document/LoadResultReport.h"
#include "document/PluginStateBase.h"
#include "document/PluginStateFactory.h"
#include "document/PluginStateSanitiser.h"
#include "document/StateDocumentMarkers.h"
#include "document/StateDocumentWriter.h"
#include "document/TransmitTarget.h"
#include "services/ProductName.h"
#include "shell/EventFactory.h"
#include "state/ModuleStateModelEnvironmentFactory.h"
#include "state/StateModelRootUpdate.h"
#include "state/ValueTreeDecoder.h"
#include "state/ValueTreeEncoder.h"
#include "state/ValueTreeProperties.h"
#include "state/ValueTreeTranscoderSettings.h"

#include <array>

namespace
{
// Sets a metadata member through its modifier with the member's own default reason.
template <typename Model, typename Value>
void stamp(Model& model, Value const& value)
{
    StateUpdateContext context;
    model.getModifier().setValue(value, context);
}

// The complete document object behind a model, as the document class's descriptor expects it.
void* documentObject(StateModel& model)
{
    // dynamic_cast to void* gives the address of the most-derived object, so a model reached
    // through a base subobject still yields the start of the whole document that the descriptor
    // lays out.
    return dynamic_cast<void*>(&model);
}
} // namespace

// loaders is declared after every loader it points to, so the addresses it receives belong to
// members that are already constructed.
PluginStateTransmitter::PluginStateTransmitter(ServiceProvider& services, PluginStateFactory& productFactory,
                                               PluginStateLoader::Request defaultDocument)
    : ServiceProviderCarrier(&services), factory(productFactory), defaultRequest(std::move(defaultDocument)),
      legacyLoader(services, productFactory.getDocumentConverter()),
      loaders({&binaryLoader, &nullLoader, &zipLoader, &zipFileLoader, &xmlLoader, &legacyLoader})
{
    for (auto const& version : factory.getVersionList())
        supportedVersions.add(version.first);
    // Natural order keeps "10" after "9".
    supportedVersions.sortNatural();
    // The highest version after the natural sort is the one saves write, e.g. {"2", "10", "9"}
    // sorts to 2, 9, 10 and saves write "10"; an empty list leaves it empty, and then no stored
    // version passes isSupported.
    currentVersion =
        supportedVersions.isEmpty() ? juce::String() : supportedVersions[supportedVersions.size() - 1];

    // The three service pointers start as nullptr and may still be nullptr when used, which is why
    // every use below tests them first.
    services.fillServiceDelayed(environmentFactory, ServiceDomain::shared);
    services.fillServiceDelayed(eventFactory, ServiceDomain::shared);
    services.fillServiceDelayed(transmitTarget, ServiceDomain::message);
}

PluginStateTransmitter::~PluginStateTransmitter() = default;

void PluginStateTransmitter::writeStateDocument(SaveRequest& request)
{
    // Without a transmit target the snapshot is written as the request supplied it.
    if (transmitTarget != nullptr)
        copyCurrentState(transmitTarget->getDocument(), request);
    writeSnapshot(request);
}

void PluginStateTransmitter::writeSnapshot(SaveRequest& request)
{
    auto& snapshot = *request.snapshot;
    // Metadata is stamped before encoding so that the written document carries it.
    stampMetaData(request);

    auto services = request.services != nullptr ? request.services : std::make_shared<ServiceProvider>();
    ValueTreeTranscoderSettings settings(services);
    addSaveServices(*services, snapshot);
    // An invalid tree gets no root properties but is still handed to the writer.
    auto document = ValueTreeEncoder(settings).setRootName(documentObject(factory.getDecodeTarget(snapshot)),
                                                           factory.getStateDescriptor());
    if (document.isValid())
        addRootProperties(document, request, snapshot);
    StateDocumentWriter::write(document, format, request.target);
}

void PluginStateTransmitter::stampMetaData(SaveRequest& request) const
{
    auto& metaData = request.snapshot->metaData;
    stamp(metaData.version, currentVersion);
    stamp(metaData.productName, getProductName());
    stamp(metaData.productVersion, juce::String(JucePlugin_VersionString));
    // Every save records the Default requester, whichever requester loaded the live document.
    stamp(metaData.requester, LoadingRequester::Default);
    // With no program name in the request, the snapshot keeps its own name.
    if (request.programName.isNotEmpty())
        stamp(metaData.programName, request.programName);
}

void PluginStateTransmitter::addRootProperties(juce::ValueTree& document, SaveRequest const& request,
                                               PluginStateBase const& snapshot)
{
    // The name is written even when empty, while an empty tag writes nothing: a request tag of ""
    // overrides the snapshot's tag and so removes it from the document.
    document.setProperty(StateDocumentMarkers::programName, snapshot.metaData.programName.getValue(),
                         nullptr);
    auto const tag = request.programTag.value_or(snapshot.metaData.programTag.getValue());
    if (tag.isNotEmpty())
        document.setProperty(StateDocumentMarkers::programTag, tag, nullptr);
    if (request.timestamp != 0)
        document.setProperty(StateDocumentMarkers::timestamp, request.timestamp, nullptr);
}

PluginStateLoader::Result PluginStateTransmitter::loadStateDocument(PluginStateLoader::Request const& request)
{
    auto result = dispatchToMatchingLoader(request);
    // The environment is created under the requester's name, e.g. "Daw", and only for a successful
    // load.
    if (result.success && environmentFactory != nullptr)
        result.environment =
            environmentFactory->createShared(getLoadingRequesterName(request.requester), *result.state);
    // loadFinished sees the result before its message is composed, so anything it changes shows in
    // the message.
    loadFinished(result);
    result.message = LoadResultReport::outcomeMessage(result, request.requester);
    return result;
}

void PluginStateTransmitter::completeLoad(PluginStateLoader::Result& result)
{
    if (result.success && transmitTarget != nullptr)
    {
        afterLoad(*transmitTarget, result);
        // The dirty flag is cleared after afterLoad and before prepareTransmit, so both trees
        // receive the document marked clean.
        stamp(result.state->metaData.pluginStateDirty, false);
        prepareTransmit(*transmitTarget, result);
        transmit(*transmitTarget, result);
    }
    // Failed loads and loads without a target are reported too.
    reportLoadResult(result);
}

PluginStateLoader::Result PluginStateTransmitter::loadInitialDocument()
{
    return loadStateDocument(initialRequest.data != nullptr ? initialRequest : defaultRequest);
}

void PluginStateTransmitter::reportLoadResult(PluginStateLoader::Result const& result)
{
    if (eventFactory != nullptr)
        LoadResultReport::post(result, *eventFactory);
}

juce::String const& PluginStateTransmitter::getLoadingRequesterName(LoadingRequester requester)
{
    static std::array<juce::String const, 4> const names{"Default", "Daw", "PresetManager", "Unknown"};
    // Any value past the three named requesters maps to "Unknown", e.g. 7; a negative value
    // becomes a huge index after the cast and maps there as well.
    auto const index = static_cast<std::size_t>(requester);
    return index < names.size() ? names[index] : names.back();
}

PluginStateLoader::Result
PluginStateTransmitter::dispatchToMatchingLoader(PluginStateLoader::Request const& request)
{
    return loaders.dispatchToMatchingLoader(request);
}

PluginStateLoader::Result PluginStateTransmitter::readStateDocument(juce::ValueTree const& stored,
                                                                    PluginStateLoader::Request const& request)
{
    if (!stored.isValid())
        return PluginStateLoader::Result::failure(valueTreeInvalid);
    auto document = stored;
    // A program name in the request wins; the stored name is used only when the request has none
    // and the stored value is a string.
    auto named = request;
    auto const& storedName = document[StateDocumentMarkers::programName];
    if (named.programName.isEmpty() && storedName.isString())
        named.programName = storedName.toString();
    // Name and tag are root properties that addRootProperties adds after encoding, so they are
    // taken out before the decoder sees the tree.
    document.removeProperty(StateDocumentMarkers::programName, nullptr);

    PluginStateLoader::Result result;
    result.state = factory.createState();
    auto& metaData = result.state->metaData;
    // Requester and name are stamped before the settings are built, so addLoadServices already
    // sees them in the document.
    stamp(metaData.requester, named.requester);
    if (named.programName.isNotEmpty())
        stamp(metaData.programName, named.programName);
    auto const settings = makeLoadSettings(named, *result.state);

    auto const& storedTag = document[StateDocumentMarkers::programTag];
    if (storedTag.isString())
        stamp(metaData.programTag, storedTag.toString());
    document.removeProperty(StateDocumentMarkers::programTag, nullptr);

    // A missing version and an unsupported one both leave success false with a created but
    // undecoded state; with the product fields missing too the message reads "Document was created
    // with  .".
    auto const version = readMetaDataField(document, PluginStateMetaData::versionKey);
    if (version.isEmpty())
        result.errors.add(versionNotFound);
    else if (isSupported(document, version))
        decode(document, *settings, result);
    else
        result.errors.add("Document was created with " +
                          readMetaDataField(document, PluginStateMetaData::productNameKey) + " " +
                          readMetaDataField(document, PluginStateMetaData::productVersionKey) + ".");
    return result;
}

// The stored version, and the version of the document node itself when it names one: the decoder
// cannot translate from a version the document class does not know.
bool PluginStateTransmitter::isSupported(juce::ValueTree const& document, juce::String const& version) const
{
    // A node without its own version property is judged by the stored metadata version alone.
    auto const& key = ValueTreeProperties::version();
    return supportedVersions.contains(version) &&
           (!document.hasProperty(key) || supportedVersions.contains(document[key].toString()));
}

void PluginStateTransmitter::decode(juce::ValueTree const& document, ValueTreeTranscoderSettings& settings,
                                    PluginStateLoader::Result& result)
{
    ValueTreeDecoder(settings).decodeVersioned(document, factory.getStateDescriptor(),
                                               documentObject(factory.getDecodeTarget(*result.state)));
    result.services = settings.getRegistry();
    // Errors come only from the decoder here, and success is set even when it reported some; they
    // travel in the result for the report.
    result.errors = settings.getErrors();
    result.warnings = PluginStateSanitiser::sanitise(*result.state);
    result.success = true;
}

std::unique_ptr<ValueTreeTranscoderSettings>
PluginStateTransmitter::makeLoadSettings(PluginStateLoader::Request const& request, PluginStateBase& document)
{
    auto services = request.services != nullptr ? request.services : std::make_shared<ServiceProvider>();
    addLoadServices(*services, request, document);
    auto settings = std::make_unique<ValueTreeTranscoderSettings>(services);
    // The provider gets the settings' raw address while the caller keeps ownership through the
    // returned pointer, so the settings must outlive any use of this registration.
    services->registerExternalService(ServiceDomain::shared, ValueTreeTranscoderSettings::interfaceName(),
                                      settings.get());
    return settings;
}

juce::String PluginStateTransmitter::readMetaDataField(juce::ValueTree const& document,
                                                       juce::String const& key)
{
    auto const& id = ValueTreeProperties::id();
    auto const metaData = document.getChildWithProperty(id, PluginStateBase::metaDataKey);
    auto const field = metaData.getChildWithProperty(id, key);
    // A missing metadata node or field gives an invalid tree whose type is empty, so it fails the
    // "string" test and yields an empty text, as does a field of another type or without a value.
    if (field.getType().toString() != "string" || !field.hasProperty(ValueTreeProperties::value()))
        return {};
    return field[ValueTreeProperties::value()].toString();
}

// Prepares a result like readStateDocument but skips decoding and sanitising, so the document
// keeps the factory's defaults and succeeds with no warnings.
PluginStateLoader::Result
PluginStateTransmitter::createDefaultState(PluginStateLoader::Request const& request)
{
    PluginStateLoader::Result result;
    result.state = factory.createState();
    stamp(result.state->metaData.requester, request.requester);
    if (request.programName.isNotEmpty())
        stamp(result.state->metaData.programName, request.programName);
    auto const settings = makeLoadSettings(request, *result.state);
    result.services = settings->getRegistry();
    result.errors = settings->getErrors();
    result.success = true;
    return result;
}

TypeDescriptor const& PluginStateTransmitter::getStateDescriptor() const
{
    return factory.getStateDescriptor();
}

void PluginStateTransmitter::prepareTransmit(TransmitTarget&, PluginStateLoader::Result&) {}

void PluginStateTransmitter::copyCurrentState(PluginStateBase& liveDocument, SaveRequest& request)
{
    request.snapshot->getModifier().assignFrom(liveDocument, StateUpdateContext{});
}

// No consistency service exists for this product's documents.
void PluginStateTransmitter::afterLoad(TransmitTarget&, PluginStateLoader::Result&) {}

void PluginStateTransmitter::transmit(TransmitTarget& target, PluginStateLoader::Result& result)
{
    auto& updateFactory = target.getUpdateFactory();
    auto& update = updateFactory.takeRootUpdate();
    // The forced update carries the loaded state and the epoch after the context's current one;
    // its apply step replaces the whole root from the source through the direct modifier.
    update.setup(StateUpdateContext{StateUpdateContext::forced}, result.state,
                 updateFactory.getContext().getEpoch() + 1,
                 [](StateUpdateContext const& context, StateModel const& source, StateModel& root)
                 { root.getDirectModifier().assignFrom(source, context); },
                 {});
    updateFactory.post(&update);
}

void PluginStateTransmitter::loadFinished(PluginStateLoader::Result&) {}

// Default hooks do nothing; a product overrides them to add services or act around a load.
void PluginStateTransmitter::addLoadServices(ServiceProvider&, PluginStateLoader::Request const&,
                                             PluginStateBase&)
{
}

void PluginStateTransmitter::addSaveServices(ServiceProvider&, PluginStateBase&) {}
