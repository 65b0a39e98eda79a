#pragma once

#include "shell/Deletable.h"

#include <juce_core/juce_core.h>

// Base of every object kept in a ServiceProvider.
class Service : public Deletable
{
};

// Declares the name a service interface is registered and found under: its class name, made once per
// process at first use. A class registered under a base's name inherits the base's declaration.
#define TOVREL_SERVICE_INTERFACE(InterfaceClass)                                                             \
    static const juce::Identifier& interfaceName()                                                           \
    {                                                                                                        \
        static const juce::Identifier name{#InterfaceClass};                                                 \
        return name;                                                                                         \
    }
