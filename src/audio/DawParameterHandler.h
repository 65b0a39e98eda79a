#pragma once

#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

class DawParameter;
class DawParameterUpdateFactory;
class ServiceProvider;
class StateModelTreeTargetProvider;
class SystemInformationService;
class ValueAdapter;
struct ProductIdentity;

// Creates the host parameters in their fixed order and knows which parameter edits which state. The
// processor owns the parameters.
class DawParameterHandler : public Service, public ServiceProviderCarrier
{
public:
    TOVREL_SERVICE_INTERFACE(DawParameterHandler)

    // Finds "SystemInformationService" in the shared domain, "DawParameterUpdateFactory" in the audio
    // domain and, once it is registered, the message domain's "StateModelTreeTargetProvider".
    DawParameterHandler(ServiceProvider& services, ProductIdentity const& identity);
    ~DawParameterHandler() override;

    void setProcessor(juce::AudioProcessor& processorToUse);

    // The parameter at the next index, bound to adapter's state (a state of the audio-side tree).
    DawParameter& addParameter(juce::String const& name, ValueAdapter& adapter);
    // A parameter at the next index that changes nothing and is not automatable.
    DawParameter& addPlaceholder();
    // Placeholders up to the product's parameter count.
    void fillWithPlaceholders();
    // Gives every bound parameter the value of the state with the same id in tree.
    void takeValuesFrom(StateModelTreeTargetProvider const& tree);
    // Message thread: the message-side tree takes every host value the audio side has not passed on yet.
    void passHostValuesToMessageSide();
    // A copy of the document, numbered as the live trees are, takes every host value. Any thread.
    void giveHostValuesTo(StateModelTreeTargetProvider const& copy) const;
    // JUCE's LV2 wrapper sends hosts only the values its listener was told of, and listens only once
    // the processor is built: under LV2 every parameter tells its value again (no gesture). Other
    // wrappers would report unchanged values as edits, so nothing happens there.
    void announceValues();
    // In a block: every parameter that took another value than the host sent tells the host (the LV2
    // wrapper sends it after the block, the VST3 with the block's output parameter changes).
    void correctHostValues();

    std::optional<std::int32_t> findParameterIndex(ValueAdapter* adapter) const;
    std::int32_t getParameterCount() const { return nextIndex; }
    // What the host and the system are, for a product whose parameters depend on them.
    SystemInformationService& getSystemInformation() const { return systemInformation; }

    // The parameter whose value above 0.5 bypasses the processor, read by the block loop; this product
    // names none.
    std::optional<std::int32_t> bypassParameterIndex;

private:
    DawParameter& add(std::unique_ptr<DawParameter> parameter);
    // Calls function with every bound parameter and the state of tree with its state's id.
    void forEachBoundState(StateModelTreeTargetProvider const& tree,
                           std::function<void(DawParameter&, ValueAdapter&)> const& function) const;

    juce::AudioProcessor* processor = nullptr;
    SystemInformationService& systemInformation;
    ProductIdentity const& identity;
    DawParameterUpdateFactory& updateFactory;
    StateModelTreeTargetProvider* messageTree = nullptr;
    std::unordered_map<std::uint32_t, std::uint32_t> indexByModelId;
    std::int32_t nextIndex = 0;
    bool announcesValues = false;
};
