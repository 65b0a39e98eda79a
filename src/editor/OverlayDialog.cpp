/*
 * Puts a dialog-overlay box over the whole layer as the dialog's backdrop.
 */
#include "editor/OverlayDialog.h"

#include "ui/base/Bounds.h"
#include "ui/elements/Box.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"

void OverlayDialog::createUi(ServiceProvider& services, juce::Component& layer)
{
    auto* backdropBox = new Box(services, &BaseStyles::dialogOverlay);
    // Takes clicks for itself and its children, so nothing behind it receives them.
    backdropBox->setInterceptsMouseClicks(true, true);
    setBackdrop(*backdropBox);
    // Sized to the layer's bounds as they are when the dialog is built.
    backdropBox->addTo(layer, Bounds(layer.getLocalBounds()));
}
