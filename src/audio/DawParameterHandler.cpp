/*
 * Creates the host parameters in index order and walks them against state trees. addParameter and
 * addPlaceholder build a DawParameter at nextIndex, and add hands it to the processor and advances
 * the index, so setProcessor must come first. indexByModelId maps a state's model id to its
 * parameter index for findParameterIndex. The tree walks go over the processor's parameter list
 * and match each bound parameter to a tree's state by model id.
 */
#include "audio/DawParameterHandler.h"

#include "audio/DawParameter.h"
#include "audio/DawParameterUpdateFactory.h"
#include "services/SystemInformationService.h"
#include "shell/ProductIdentity.h"
#include "shell/ServiceProvider.h"
#include "state/StateModel.h"
#include "state/StateModelTreeTargetProvider.h"
#include "state/ValueAdapter.h"

DawParameterHandler::DawParameterHandler(ServiceProvider& services, ProductIdentity const& productIdentity)
    : ServiceProviderCarrier(&services),
      systemInformation(services.getService<SystemInformationService>(ServiceDomain::shared)),
      identity(productIdentity),
      updateFactory(services.getService<DawParameterUpdateFactory>(ServiceDomain::audio))
{
    indexByModelId.max_load_factor(1.0f);
    // messageTree stays null until the message domain registers its provider. Until then,
    // passHostValuesToMessageSide does nothing and new parameters listen to their audio-side
    // adapter.
    services.fillServiceDelayed(messageTree, ServiceDomain::message);
}

DawParameterHandler::~DawParameterHandler() = default;

void DawParameterHandler::setProcessor(juce::AudioProcessor& processorToUse)
{
    processor = &processorToUse;
    // Must run before parameters are added, because add copies this flag into each one.
    announcesValues = processor->wrapperType == juce::AudioProcessor::wrapperType_LV2;
}

DawParameter& DawParameterHandler::addParameter(juce::String const& name, ValueAdapter& adapter)
{
    auto parameter = std::make_unique<DawParameter>(nextIndex, name, updateFactory);
    parameter->connectWith(*identity.parameterQuantification, adapter, messageTree);
    // try_emplace keeps the first index when two parameters bind the same state, so
    // findParameterIndex finds only the first.
    indexByModelId.try_emplace(adapter.getStateModel().getId(), static_cast<std::uint32_t>(nextIndex));
    return add(std::move(parameter));
}

DawParameter& DawParameterHandler::addPlaceholder()
{
    auto parameter =
        std::make_unique<DawParameter>(nextIndex, DawParameter::getReservedName(), updateFactory);
    parameter->setAutomatable(false);
    return add(std::move(parameter));
}

DawParameter& DawParameterHandler::add(std::unique_ptr<DawParameter> parameter)
{
    jassert(processor != nullptr);
    auto& added = *parameter;
    added.setAnnouncesEveryChange(announcesValues);
    // The processor takes ownership. The returned reference stays valid while the processor holds
    // the parameter.
    processor->addParameter(parameter.release());
    ++nextIndex;
    return added;
}

void DawParameterHandler::fillWithPlaceholders()
{
    // Adds nothing when the count is already reached or passed.
    while (nextIndex < identity.parameterCount)
        addPlaceholder();
}

void DawParameterHandler::takeValuesFrom(StateModelTreeTargetProvider const& tree)
{
    forEachBoundState(tree,
                      [](DawParameter& parameter, ValueAdapter& state) { parameter.takeValueOf(state); });
}

void DawParameterHandler::passHostValuesToMessageSide()
{
    if (messageTree != nullptr)
        forEachBoundState(*messageTree, [](DawParameter& parameter, ValueAdapter& state)
                          { parameter.passHostValueTo(state); });
}

void DawParameterHandler::giveHostValuesTo(StateModelTreeTargetProvider const& copy) const
{
    forEachBoundState(copy,
                      [](DawParameter& parameter, ValueAdapter& state) { parameter.giveHostValueTo(state); });
}

void DawParameterHandler::forEachBoundState(
    StateModelTreeTargetProvider const& tree,
    std::function<void(DawParameter&, ValueAdapter&)> const& function) const
{
    for (auto* parameter : processor->getParameters())
    {
        auto* own = dynamic_cast<DawParameter*>(parameter);
        // Placeholders have no model and are skipped. A state missing from tree, or one that is
        // not a ValueAdapter, is skipped too.
        if (own == nullptr || own->getModel() == nullptr)
            continue;
        if (auto* state = dynamic_cast<ValueAdapter*>(tree.getModel(own->getModel()->getId())))
            function(*own, *state);
    }
}

void DawParameterHandler::announceValues()
{
    if (!announcesValues)
        return;
    // Placeholders are DawParameters as well, so they announce their value too.
    for (auto* parameter : processor->getParameters())
        if (auto* own = dynamic_cast<DawParameter*>(parameter))
            own->announceValue();
}

void DawParameterHandler::correctHostValues()
{
    for (auto* parameter : processor->getParameters())
        if (auto* own = dynamic_cast<DawParameter*>(parameter))
            own->correctHostValue();
}

std::optional<std::int32_t> DawParameterHandler::findParameterIndex(ValueAdapter* adapter) const
{
    // A null adapter or an unbound state gives an empty optional.
    if (adapter == nullptr)
        return {};
    const auto found = indexByModelId.find(adapter->getStateModel().getId());
    if (found == indexByModelId.end())
        return {};
    return static_cast<std::int32_t>(found->second);
}
