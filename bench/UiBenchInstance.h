#pragma once

#include "instance/AudioProcessor.h"
#include "instance/ProductFactory.h"
#include "instance/ProductFactoryBase.h"
#include "ui/style/StylesBase.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// A plugin instance with its UI domain open, as while the editor shows, styled by the caller's sheet.
class UiBenchInstance
{
public:
    explicit UiBenchInstance(std::unique_ptr<StylesBase> sheet)
    {
        factory().initToolkitUiDomain();
        services().registerService(ServiceDomain::ui, StylesBase::interfaceName(), std::move(sheet));
    }

    ~UiBenchInstance() { factory().closeUiDomain(); }

    ServiceProvider& services() const { return *processor.getServiceProvider(); }
    // The instance timer's message-side work: drains the "ui" queue.
    void tick() { processor.timerCallback(); }

private:
    ProductFactoryBase& factory() const
    {
        return services().getService<ProductFactoryBase>(ServiceDomain::shared);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    AudioProcessor processor{std::make_unique<ProductFactory>()};
};
