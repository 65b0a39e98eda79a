#include "shell/ProductFactoryBase.h"

#include "shell/MessageDomainBuilder.h"

ProductFactoryBase::ProductFactoryBase(ProductIdentity productIdentity) : identity(std::move(productIdentity))
{
}

ProductFactoryBase::~ProductFactoryBase() = default;

std::unique_ptr<ProductFactoryBase::BusesProperties> ProductFactoryBase::createBuses() const
{
    return std::make_unique<BusesProperties>(
        BusesProperties()
            .withInput("Input", juce::AudioChannelSet::stereo(), true)
            .withOutput("Output", juce::AudioChannelSet::stereo(), true));
}

ProductFactoryBase::BusesProperties const& ProductFactoryBase::getBuses()
{
    if (buses == nullptr)
        buses = createBuses();
    return *buses;
}

void ProductFactoryBase::initMessageDomain()
{
    MessageDomainBuilder(*this).build();
}
