/*
 * Implements the dialog service. initialize stores the layer, listens for its deletion and
 * subscribes to failure texts. Each failure text is split into a title and messages and shown in a
 * multi-message dialog. A link gets a confirmation; its OK, index 0, sends the address to
 * openInBrowser, which uses the replaceable browser function and shows a failure text if launching
 * fails. While there is no layer, the UI event factories collect events: attaching a layer flushes
 * them, and deleting it starts collecting again.
 */
#include "editor/Dialogs.h"

#include "editor/ConfirmDialog.h"
#include "editor/FailureText.h"
#include "editor/MessageDialog.h"
#include "editor/MultiMessageDialog.h"
#include "services/Texts.h"
#include "shell/CollectingEventFactory.h"
#include "shell/ServiceProvider.h"
#include "ui/controls/OpenableLink.h"
#include "ui/elements/RegionParser.h"

namespace
{
// This title is used for the confirmation that a link inside a dialog text opens.
constexpr char const* linkTitle = "Open Link";
} // namespace

Dialogs::Dialogs(ServiceProvider& services)
    : ServiceProviderCarrier(&services), EventResponder(services, ServiceDomain::ui),
      browser([this](juce::URL const& address, BrowserLauncher::FailureCallback onFailure)
              { launcher.launch(address, std::move(onFailure)); })
{
}

Dialogs::~Dialogs()
{
    // The layer may already be deleted, in which case the SafePointer is null and there is nothing
    // to detach from.
    if (auto* attached = layer.getComponent())
        attached->removeComponentListener(this);
}

void Dialogs::initialize(juce::Component& dialogLayer)
{
    addressOpener = [this](juce::String const& address)
    {
        // Addresses that isOpenableLink rejects are ignored without any dialog.
        if (isOpenableLink(address))
            confirmOpenWebsite(linkTitle, juce::URL(address));
    };
    layer = &dialogLayer;
    // The flag is reset so that a layer attached after an earlier one was deleted opens dialogs
    // again.
    layerDeleted = false;
    subscribe(failureTextId);
    dialogLayer.addComponentListener(this);
    // The flush comes last, so failure texts collected meanwhile reach handleEvent while a live
    // layer is set.
    setCollecting(false);
}

void Dialogs::handleEvent(Event const& event)
{
    // A failure text that arrives while the layer is deleted is dropped here.
    if (event.getId() == failureTextId && !layerDeleted)
        showFailureText(event.stringValue());
}

void Dialogs::showFailureText(juce::String const& text)
{
    auto const failure = FailureText::split(text);
    // The result is ignored because the only button is "OK".
    open(std::make_unique<MultiMessageDialog>(dialogWidth, failureTextHeight, failure.title,
                                              juce::StringArray{"OK"}, failure.messages),
         [](int) {});
}

void Dialogs::componentBeingDeleted(juce::Component& component)
{
    // The listener is removed so the dying layer does not call back again.
    component.removeComponentListener(this);
    layerDeleted = true;
    setCollecting(true);
}

void Dialogs::setCollecting(bool collecting) const
{
    // Both factories are looked up without creating entries. An entry that is not a
    // CollectingEventFactory is skipped.
    for (auto const* name : {"EventFactory", "DirectEventFactory"})
        if (auto const* entry = getServiceProvider()->findOrCreateEntry(ServiceDomain::ui, name, false);
            entry != nullptr)
            if (auto* events = dynamic_cast<CollectingEventFactory*>(entry->service))
            {
                if (collecting)
                    events->startCollecting();
                else
                    events->flush();
            }
}

void Dialogs::showMessageDialog(juce::String const& title, juce::String const& text, juce::String const& hint,
                                juce::String const& buttonText)
{
    // A hint that is blank after trimming gets the 150 px height; otherwise the height is 164.
    auto const height = hint.trim().isEmpty() ? messageHeight : messageWithHintHeight;
    open(std::make_unique<MessageDialog>(dialogWidth, height, title, juce::StringArray{buttonText}, text,
                                         hint),
         [](int) {});
}

void Dialogs::confirmOpenWebsite(juce::String const& title, juce::URL const& address)
{
    // The address is escaped so that its characters are not parsed as region markup.
    auto const text = Texts::getInstance().dialogVisitWebsitePrompt.format(
        {{"url", RegionParser::escape(shownAddress(address))}});
    open(std::make_unique<ConfirmDialog>(dialogWidth, messageWithHintHeight, title,
                                         juce::StringArray{"OK", "Cancel"}, text, juce::String()),
         [this, target = address.toString(true)](int index)
         {
             // Only "OK" opens the address. "Cancel" (1) and a dialog that never opened (-1) do
             // nothing.
             if (index == 0)
                 openInBrowser(target);
         });
}

void Dialogs::openInBrowser(juce::String const& address)
{
    // An empty browser function, which setBrowser can set, means nothing opens.
    if (isOpenableLink(address) && browser)
        browser(juce::URL(address), [this, address] { showOpenFailure(address); });
}

void Dialogs::showOpenFailure(juce::String const& address)
{
    if (!layerDeleted)
        showFailureText(
            Texts::getInstance().dialogVisitWebsiteFailed.format({{"url", RegionParser::escape(address)}}));
}

juce::String Dialogs::shownAddress(juce::URL const& address)
{
    auto const text = address.toString(true);
    auto const slashes = text.indexOf("//");
    if (slashes < 0)
        return {};
    auto shown = text.substring(slashes + 2);
    if (shown.startsWith("www."))
        shown = shown.fromFirstOccurrenceOf("www.", false, false);
    return shown;
}
