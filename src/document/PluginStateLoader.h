#pragma once

#include "document/LoadingRequester.h"

#include <juce_core/juce_core.h>

#include <memory>

class ModuleStateModelEnvironment;
class PluginStateBase;
class ServiceProvider;

// One loader of the document service's chain: it recognises one kind of document by its first bytes
// and reads it. Loaders never throw; a failure is a result with error texts.
class PluginStateLoader
{
public:
    struct Request
    {
        // The document bytes; may be null.
        void const* data = nullptr;
        int size = 0;
        // The name to give the loaded document; empty keeps the document's own.
        juce::String programName;
        LoadingRequester requester = LoadingRequester::Default;
        // For decoding; empty means a fresh registry per load.
        std::shared_ptr<ServiceProvider> services;
        // How many packed documents this one was unpacked from.
        int unpackNesting = 0;
    };

    struct Result
    {
        // The load made a document that is to replace the current one.
        bool success = false;
        // The one-line outcome, set by the load entry.
        juce::String message;
        juce::StringArray errors;
        juce::StringArray warnings;
        // The new document; made before some failures too, and then not used.
        std::shared_ptr<PluginStateBase> state;
        std::shared_ptr<ModuleStateModelEnvironment> environment;
        std::shared_ptr<ServiceProvider> services;

        static Result failure(juce::String const& error = {})
        {
            Result result;
            if (error.isNotEmpty())
                result.errors.add(error);
            return result;
        }
    };

    virtual ~PluginStateLoader() = default;

    // Whether this loader takes the request; looks at the bytes only.
    virtual bool canLoad(Request const& request) const = 0;
    virtual Result load(Request const& request) = 0;
};
