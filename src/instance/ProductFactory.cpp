/*
 * Defines the product: an identity with 12 parameters, a 604 by 308 editor, one asset and the
 * legacy parameter quantification, plus stereo main buses and an optional stereo sidechain. It
 * also fills each registry domain: shared services first, then audio services built on the
 * audio-side document, then message services, then ui services, and finally builds the editor. The
 * default document comes from the embedded bank, skipping its header.
 */
#include "instance/ProductFactory.h"

#include "audio/AllPorts.h"
#include "audio/AudioMath.h"
#include "audio/AudioTriggerProcessor.h"
#include "audio/BypassProcessor.h"
#include "audio/FilterAudioMath.h"
#include "audio/MidiInputAccess.h"
#include "audio/MidiPortsProcessor.h"
#include "audio/ParameterQuantification.h"
#include "audio/TovrelStateTransmitter.h"
#include "audio/ValueSmootherProcessor.h"
#include "audio/WaveAudioMath.h"
#include "audio/WaveProcessor.h"
#include "editor/AudioEditor.h"
#include "editor/MainScreenSetupProvider.h"
#include "editor/ProductStyles.h"
#include "editor/ProductUiFactory.h"
#include "instance/AudioProcessorBase.h"
#include "instance/SharedObjects.h"
#include "resources/EmbeddedResources.h"
#include "services/SystemInformationService.h"
#include "shell/ProductNotifications.h"
#include "ui/services/OpenGlHandler.h"

#include <array>

namespace
{
constexpr int parameterCount = 12;
constexpr int editorWidth = 604;
constexpr int editorHeight = 308;
// The embedded default bank: a 160-byte bank header, then the document.
constexpr int bankHeaderSize = 160;

std::array<EmbeddedResource const*, 1> const assets{&EmbeddedResources::load_file_1a_svg};
} // namespace

// The default document is kept for the state transmitter that createSharedServices makes.
ProductFactory::ProductFactory(PluginStateLoader::Request defaultDocumentToLoad)
    : AbstractProductFactory(createIdentity()), defaultDocument(std::move(defaultDocumentToLoad))
{
}

ProductFactory::~ProductFactory() = default;

// This must be called before createAudioServices, which moves the inputs into the MIDI ports; if
// it is never called, those ports get null.
void ProductFactory::setMidiInputs(std::unique_ptr<MidiInputAccess> inputs)
{
    midiInputs = std::move(inputs);
}

PluginStateLoader::Request ProductFactory::getEmbeddedDefaultDocument()
{
    auto const& bank = EmbeddedResources::VstBank_fxb;
    PluginStateLoader::Request request;
    // A bank no bigger than its header gives an empty request; a 1000-byte bank gives 840 bytes
    // starting 160 bytes in.
    if (bank.size > bankHeaderSize)
    {
        request.data = bank.data + bankHeaderSize;
        request.size = bank.size - bankHeaderSize;
    }
    return request;
}

ProductIdentity ProductFactory::createIdentity()
{
    ProductIdentity identity;
    identity.parameterCount = parameterCount;
    identity.productId = "Tovrel2";
    // The bundle identifier comes from the build's plugin macro, turned into a string.
    identity.bundleId = JUCE_STRINGIFY(JucePlugin_CFBundleIdentifier);
    identity.editorWidth = editorWidth;
    identity.editorHeight = editorHeight;
    // The update page address ends with the build's version string.
    identity.updatePageAddress =
        juce::String("https://morvane.example/update?product=tv2&version=") + JucePlugin_VersionString;
    identity.tutorialsAddress = "https://morvane.example/tovrel-tutorials";
    identity.assets = assets;
    identity.parameterQuantification =
        &ParameterQuantification::Provider<ParameterQuantification::Legacy>::getInstance();
    return identity;
}

std::unique_ptr<ProductFactory::BusesProperties> ProductFactory::createBuses() const
{
    return std::make_unique<BusesProperties>(
        BusesProperties()
            .withInput("Input", juce::AudioChannelSet::stereo(), true)
            .withOutput("Output", juce::AudioChannelSet::stereo(), true)
            .withInput("Sidechain", juce::AudioChannelSet::stereo(), false));
}

void ProductFactory::createSharedServices()
{
    constexpr auto shared = ServiceDomain::shared;
    addService(shared, std::make_unique<SystemInformationService>(*this));
    addService(shared, std::make_unique<SharedObjects>());
    addService<PluginStateTransmitter>(
        shared, std::make_unique<TovrelStateTransmitter>(*this, *this, defaultDocument));
    // AudioMath must already be in the shared domain; the filter and wave maths are built on top
    // of it.
    auto& audioMath = getService<AudioMath>(shared);
    addService(shared, std::make_unique<FilterAudioMath>(audioMath));
    addService(shared, std::make_unique<WaveAudioMath>(audioMath, WaveAudioMath::tableSpanSeconds));
}

void ProductFactory::createAudioServices()
{
    constexpr auto audio = ServiceDomain::audio;
    // The cast throws std::bad_cast if the audio document is not a PluginState.
    auto& document = getAudioDocument();
    addService<AllPortsBase>(
        audio, std::make_unique<AllPorts>(document.waveDatas, document.bandFrequency, document.mix));
    addService<AbstractWaveProcessor>(audio, std::make_unique<WaveProcessor>(*this, createWaveSet(document)));
    auto midiPorts = std::make_unique<MidiPortsProcessor>(*this, std::move(midiInputs));
    // The MIDI ports are connected to the document's MIDI state before being registered.
    midiPorts->connectStates(document.midi);
    addService<AbstractMidiPortsProcessor>(audio, std::move(midiPorts));
    addService<AbstractValueSmootherProcessor>(audio, std::make_unique<ValueSmootherProcessor>(*this));
    addService(audio, std::make_unique<BypassProcessor>(*this));
    // SharedObjects comes from createSharedServices, so the shared domain has to be filled before
    // this one.
    auto& sharedObjects = getService<SharedObjects>(ServiceDomain::shared);
    addService<AbstractAudioTriggerProcessor>(
        audio, std::make_unique<AudioTriggerProcessor>(
                   *this, AudioTriggerProcessor::Connections{sharedObjects.triggerSettings,
                                                             sharedObjects.inputMonitoring,
                                                             document.metaData.editorOpen}));
}

void ProductFactory::createMessageServices()
{
    addService<Notifications>(ServiceDomain::message, std::make_unique<ProductNotifications>(*this));
}

void ProductFactory::createUiServices()
{
    constexpr auto ui = ServiceDomain::ui;
    addService<StylesBase>(ui, std::make_unique<ProductStyles>());
    auto uiFactory = std::make_unique<ProductUiFactory>(*this);
    addService(ui, std::make_unique<MainScreenSetupProvider>(MainScreenSetupProvider::createProductSetup()));
    addService<UiFactory>(ui, std::move(uiFactory));
    // The OpenGL handler must already be in the ui domain; here it is only switched on.
    getService<OpenGlHandler>(ui).useOpenGl = true;
}

std::unique_ptr<juce::AudioProcessorEditor> ProductFactory::buildEditor(AudioProcessorBase& processor)
{
    // The editor gets the processor's service provider along with the processor itself.
    return std::make_unique<AudioEditor>(*processor.getServiceProvider(), processor);
}

PluginState& ProductFactory::getAudioDocument() const
{
    // The cast throws std::bad_cast if the registered audio document is not a PluginState.
    return dynamic_cast<PluginState&>(getService<PluginStateBase>(ServiceDomain::audio));
}
