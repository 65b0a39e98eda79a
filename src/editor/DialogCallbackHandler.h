#pragma once

#include "editor/AbstractDialog.h"

#include <functional>

class ServiceProvider;

// The part of a dialog that opens it and reports what the user chose, at most once.
template <class Result>
class DialogCallbackHandler
{
public:
    using Callback = std::function<void(Result)>;

    virtual ~DialogCallbackHandler() = default;

    // Where the dialog opens and which dialog it is.
    void setUp(ServiceProvider& serviceProvider, juce::Component& dialogLayer, AbstractDialog& ownerDialog)
    {
        services = &serviceProvider;
        layer = &dialogLayer;
        owner = &ownerDialog;
    }

    // Stores the callback, brings the layer to the front without the focus and builds the dialog.
    virtual void open(Callback newCallback)
    {
        callback = std::move(newCallback);
        layer->toFront(false);
        owner->build(*services, *layer);
    }

protected:
    // Hands the result to the callback, the first time only.
    void report(Result result)
    {
        if (reported)
            return;
        reported = true;
        if (callback)
            callback(result);
    }

private:
    ServiceProvider* services = nullptr;
    juce::Component* layer = nullptr;
    AbstractDialog* owner = nullptr;
    Callback callback;
    bool reported = false;
};
