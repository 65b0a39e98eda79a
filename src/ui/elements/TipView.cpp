/*
 * Collects text events as they arrive and applies only the newest once per run of the queue's post
 * hook. It sets that text on the text element with line breaks turned into spaces, shows or hides
 * the view, and lays the elements out again.
 */
#include "ui/elements/TipView.h"

#include "shell/ServiceProvider.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/TipClient.h"
#include "ui/elements/TipViewLayout.h"
#include "ui/style/Attributes.h"
#include "ui/style/UiConstants.h"

TipView::TipView(ServiceProvider& services, StyleWrapper const& style)
    : CompositeControl(services, {}, new TipViewLayout()), EventResponder(services, ServiceDomain::ui),
      queue(services.getService<TaskQueue>(ServiceDomain::message))
{
    // The queue holds the view as its hook until the destructor takes it back, never deleting it.
    queue.addPostHook(std::unique_ptr<TaskQueue::Task>(this));
    setInterceptsMouseClicks(false, false);
    subscribe(TipClient::tipEventId);
    setStyle(style);
}

TipView::~TipView()
{
    queue.removePostHook(this, false);
}

TipViewLayout& TipView::getTipLayout() const
{
    return static_cast<TipViewLayout&>(*getLayout());
}

void TipView::handleEvent(Event const& event)
{
    // Only the last text and a count are kept here; run does the work later.
    pendingText = event.stringValue();
    ++pendingCount;
}

void TipView::run()
{
    if (pendingCount < 1)
        return;
    pendingCount = 0;
    // The count is cleared before this comparison, so an unchanged text still consumes the pending
    // events.
    if (pendingText == shownText)
        return;
    shownText = pendingText;
    // Line feeds and returns become spaces, which keeps the tip on one line.
    const auto shown = shownText.replaceCharacters("\n\r", "  ");
    auto* text = dynamic_cast<TextElement*>(getElement(ElementNames::TEXT_ELEMENT));
    if (text == nullptr)
        return;
    text->setText(shown);
    text->repaint();
    setVisible(shown.isNotEmpty());
    layoutElements();
}

void TipView::applyStyle()
{
    layoutElements();
}

ConfigurableKind const& TipView::kind() const
{
    static const ConfigurableKind effective = ConfigurableKind::inheritBase(Attributes::TipView::kind);
    return effective;
}
