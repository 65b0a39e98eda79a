#pragma once

#include "shell/Service.h"
#include "shell/ServiceProvider.h"

#include <memory>

// The context of one encoding or decoding: the registry handed to projections and version
// translators, and the texts of what the decoder found wrong.
class ValueTreeTranscoderSettings : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(ValueTreeTranscoderSettings)

    // Without a registry, the settings make one of their own.
    explicit ValueTreeTranscoderSettings(std::shared_ptr<ServiceProvider> registryToUse = {});
    // Ends a registration of these settings in domain 0, so the registry never hands out a dead object.
    ~ValueTreeTranscoderSettings() override;

    ValueTreeTranscoderSettings(ValueTreeTranscoderSettings const&) = delete;
    ValueTreeTranscoderSettings& operator=(ValueTreeTranscoderSettings const&) = delete;

    ServiceProvider* getServiceProvider() const { return registry.get(); }
    std::shared_ptr<ServiceProvider> const& getRegistry() const { return registry; }

    void addError(juce::String const& text) { errors.add(text); }
    juce::StringArray const& getErrors() const { return errors; }

private:
    std::shared_ptr<ServiceProvider> registry;
    juce::StringArray errors;
};
