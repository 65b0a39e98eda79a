/*
 * Keeps the parent and child links between dialogs and ends each dialog's life. Children added
 * with addChildDialog follow their parent's build and grow calls. A dialog deletes itself when its
 * backdrop component is deleted. The destructor unlinks both directions, so neither the parent nor
 * any child keeps a pointer to a destroyed dialog.
 */
#include "editor/AbstractDialog.h"

AbstractDialog::~AbstractDialog()
{
    if (parentDialog != nullptr)
        std::erase(parentDialog->childDialogs, this);
    for (auto* child : childDialogs)
        child->parentDialog = nullptr;
    if (auto* component = backdrop.getComponent())
        component->removeComponentListener(this);
}

void AbstractDialog::createUi(ServiceProvider&, juce::Component&) {}

void AbstractDialog::build(ServiceProvider& services, juce::Component& layer)
{
    // The dialog's own components come first, then the children's, and layoutContent runs only
    // once all of them exist.
    createUi(services, layer);
    for (auto* child : childDialogs)
        child->build(services, layer);
    layoutContent();
}

void AbstractDialog::grow(int dx, int dy)
{
    for (auto* child : childDialogs)
        child->grow(dx, dy);
}

void AbstractDialog::addChildDialog(AbstractDialog& child)
{
    child.parentDialog = this;
    childDialogs.push_back(&child);
}

void AbstractDialog::setBackdrop(juce::Component& newBackdrop)
{
    backdrop = &newBackdrop;
    newBackdrop.addComponentListener(this);
}

void AbstractDialog::componentBeingDeleted(juce::Component& component)
{
    // Listening stops before the self-deletion; after delete this, no member may be touched.
    component.removeComponentListener(this);
    backdrop = nullptr;
    delete this;
}
