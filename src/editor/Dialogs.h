#pragma once

#include "editor/AbstractDialog.h"
#include "shell/EventResponder.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"
#include "ui/services/BrowserLauncher.h"

#include <functional>
#include <memory>

// The editor's dialog service ("Dialogs"): opens dialogs on the dialog layer the main screen attaches,
// shows failure texts (event id 2) as they arrive, and holds the one way a dialog reaches the browser.
// Only https addresses are ever opened; a link in a dialog text asks the user first.
class Dialogs : public ServiceProviderCarrier,
                public Service,
                private EventResponder,
                private juce::ComponentListener
{
public:
    TOVREL_SERVICE_INTERFACE(Dialogs)

    static constexpr EventId failureTextId = 2;
    static constexpr int dialogWidth = 416;
    static constexpr int failureTextHeight = 400;
    static constexpr int messageHeight = 150;
    static constexpr int messageWithHintHeight = 164;

    // Opens an address in the system browser and runs the callback when the system could not; the tests
    // replace it.
    using Browser = std::function<void(juce::URL const&, BrowserLauncher::FailureCallback)>;

    // "AbstractEventDispatcher" must be registered in the UI domain.
    explicit Dialogs(ServiceProvider& services);
    ~Dialogs() override;

    // Attaches the dialog layer and shows the failure texts collected while there was none.
    void initialize(juce::Component& layer);

    void showMessageDialog(juce::String const& title, juce::String const& text, juce::String const& hint,
                           juce::String const& buttonText);
    // Asks before opening the address; "OK" opens it.
    void confirmOpenWebsite(juce::String const& title, juce::URL const& address);
    // Opens the address when it is a well-formed https address; ignores anything else. When the system
    // cannot open it, a failure text shows the address so that the user can open it by hand.
    void openInBrowser(juce::String const& address);

    // Opens the dialog on the layer with the callback; without a layer nothing opens and the callback
    // hears -1.
    template <class Dialog>
    void open(std::unique_ptr<Dialog> dialog, std::function<void(int)> callback)
    {
        if (layer == nullptr || layerDeleted)
        {
            if (callback)
                callback(-1);
            return;
        }
        dialog->setAddressOpener(addressOpener);
        dialog->setUp(*getServiceProvider(), *layer, *dialog);
        dialog.release()->open(std::move(callback));
    }

    void setBrowser(Browser newBrowser) { browser = std::move(newBrowser); }
    juce::Component* getLayer() const { return layer.getComponent(); }

    // What the confirmation shows of an address: the part after "//", without a leading "www.".
    static juce::String shownAddress(juce::URL const& address);

private:
    void handleEvent(Event const& event) override;
    void componentBeingDeleted(juce::Component& component) override;
    void showFailureText(juce::String const& text);
    void showOpenFailure(juce::String const& address);
    void setCollecting(bool collecting) const;

    bool layerDeleted = false;
    juce::Component::SafePointer<juce::Component> layer;
    AbstractDialog::AddressOpener addressOpener;
    BrowserLauncher launcher;
    Browser browser;
};
