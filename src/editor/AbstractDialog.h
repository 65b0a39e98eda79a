#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

class ServiceProvider;

// A dialog drawn inside the editor, on the dialog layer: a tree of components under one backdrop. The
// dialog owns itself and is deleted when its backdrop is, whether a button closed it or the layer went
// with the editor.
class AbstractDialog : private juce::ComponentListener
{
public:
    using AddressOpener = std::function<void(juce::String const&)>;

    AbstractDialog() = default;
    ~AbstractDialog() override;

    // Builds the dialog's components on the layer.
    virtual void createUi(ServiceProvider& services, juce::Component& layer);
    // Takes the dialog off the screen.
    virtual void close() {}
    // Places the content once everything is built, growing or shrinking the dialog to fit.
    virtual void layoutContent() {}
    // createUi, the child dialogs' build, then layoutContent.
    virtual void build(ServiceProvider& services, juce::Component& layer);
    // Changes the dialog's size; the child dialogs first.
    virtual void grow(int dx, int dy);
    virtual AbstractDialog* getParentDialog() const { return parentDialog; }

    // The child is built, laid out and grown with this dialog; it leaves the list when destroyed.
    void addChildDialog(AbstractDialog& child);
    void setAddressOpener(AddressOpener opener) { addressOpener = std::move(opener); }

    bool isClosed() const { return closed; }
    juce::Component* getBackdrop() const { return backdrop.getComponent(); }

protected:
    // Takes the backdrop and listens for its deletion.
    void setBackdrop(juce::Component& newBackdrop);
    // The backdrop goes: the dialog deletes itself.
    void componentBeingDeleted(juce::Component& component) override;

    bool closed = false;
    AddressOpener addressOpener;

private:
    AbstractDialog* parentDialog = nullptr;
    std::vector<AbstractDialog*> childDialogs;
    juce::Component::SafePointer<juce::Component> backdrop;

    JUCE_DECLARE_NON_COPYABLE(AbstractDialog)
};
