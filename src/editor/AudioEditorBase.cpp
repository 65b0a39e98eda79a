/*
 * Runs the plugin window's life cycle and zoom. The constructor takes its services from the
 * shared, audio and UI domains, registers the scaling menu section and marks the document's editor
 * open. init posts start to the message loop. start builds the content, applies the stored zoom,
 * registers the editor and only then sets ready. Every zoom change, whether stored, picked from
 * the menu or caused by the host's scale, goes through setZoom: it caps the level with EditorZoom,
 * resizes the window and scales each direct child. The destructor undoes these steps, clearing
 * ready first and detaching OpenGL last.
 */
#include "editor/AudioEditorBase.h"

#include "audio/DawParameterHandler.h"
#include "document/PluginStateBase.h"
#include "editor/EditorZoom.h"
#include "editor/OpenGlSupport.h"
#include "editor/UiDomainOwner.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/ProductName.h"
#include "services/SystemInformationService.h"
#include "services/Texts.h"
#include "services/UpdateCheck.h"
#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"
#include "ui/controls/ParameterControl.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/services/OpenGlHandler.h"
#include "ui/services/TimerSlaves.h"
#include "ui/services/UiFactory.h"

namespace
{
constexpr auto shared = ServiceDomain::shared;
constexpr auto audio = ServiceDomain::audio;
constexpr auto ui = ServiceDomain::ui;

// The editor's own writes of metadata leave the document clean.
StateUpdateContext metaDataContext(StateModel const& model)
{
    return StateUpdateContext{StateUpdateContext::keepsDirtyFlag}.completedWith(model.getDefaultContext());
}
} // namespace

AudioEditorBase::AudioEditorBase(ServiceProvider& services, juce::AudioProcessor& processorToEdit)
    : ServiceProviderCarrier(&services), juce::AudioProcessorEditor(processorToEdit),
      EventResponder(services, ui), updateCheck(services.getService<UpdateCheck>(shared)),
      productFactory(services.getService<UiDomainOwner>(shared)),
      preferences(services.getService<Preferences>(shared)),
      parameterHandler(services.getService<DawParameterHandler>(audio)),
      eventFactory(services.getService<EventFactory>(ui)), uiFactory(services.getService<UiFactory>(ui)),
      timerSlaves(services.getService<TimerSlaves>(ui)),
      mainMenuBuilder(services.getService<MainMenuBuilder>(ui)),
      openGlHandler(services.getService<OpenGlHandler>(ui)),
      document(services.getService<PluginStateBase>(ui))
{
    // paint fills the whole area black, so JUCE need not paint anything behind the editor.
    setOpaque(true);
    // The section's lambda runs each time the menu is built, so enabled items and the tick follow
    // the display and zoom of that moment.
    addScalingMenuSection();
    // This is paired with setEditorOpen(false) in the destructor. Both writes use the metadata
    // context.
    setEditorOpen(true);
}

SystemInformationReport::EditorPlacement AudioEditorBase::placeReportedEditor() const
{
    return SystemInformationService::placeEditor(*this, zoom, hostScaleFactor);
}

AudioEditorBase::~AudioEditorBase()
{
    // Cleared first so the instance timer stops stepping the editor while it is being torn down.
    ready = false;
    // Open menus are dismissed before the children and services they could call into are gone.
    juce::PopupMenu::dismissAllActiveMenus();
    // The children are deleted while the UI domain still exists; the domain is closed only
    // afterwards.
    deleteChildren();
    setEditorOpen(false);
    productFactory.closeUiDomain();
    // The context is detached last, after everything it rendered has been deleted.
    detachOpenGlContext();
}

std::vector<int> const& AudioEditorBase::getZoomLevels()
{
    return EditorZoom::getLevels();
}

void AudioEditorBase::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
}

void AudioEditorBase::setScaleFactor(float newScale)
{
    juce::AudioProcessorEditor::setScaleFactor(newScale);
    hostScaleFactor = newScale;
    // The current zoom is applied again so the display cap is recomputed under the new host scale.
    // That can lower the level.
    setZoom(zoom);
}

int AudioEditorBase::getLargestFittingZoom() const
{
    // The display is chosen by the editor's centre in screen coordinates.
    auto const* display =
        juce::Desktop::getInstance().getDisplays().getDisplayForPoint(getScreenBounds().getCentre());
    // Without a display there is no cap: the largest level comes back, and setZoom applies the
    // requested level unchanged.
    if (display == nullptr)
        return getZoomLevels().back();
    return EditorZoom::largestFitting(display->userArea, hostScaleFactor, getDefaultSize());
}

void AudioEditorBase::setZoom(int level)
{
    // Example: a stored 200 on a display that allows at most 150 applies 150.
    auto const applied = std::min(getLargestFittingZoom(), level);
    // Example: a default size of 800×600 at 150 gives 1200×900.
    auto const size = EditorZoom::scaledSize(getDefaultSize(), applied);
    auto const oldWidth = getWidth();
    auto const oldHeight = getHeight();
    setSize(size.x, size.y);
    // A new size was requested but the old one stayed, so the host or constrainer refused it.
    // Asking for the current size again is not a refusal: the zoom and transforms are still
    // applied.
    auto const refused =
        (size.x != oldWidth || size.y != oldHeight) && getWidth() == oldWidth && getHeight() == oldHeight;
    if (refused)
    {
        // resized lets the children lay out again for the unchanged size. The zoom and transforms
        // stay as they were.
        resized();
        return;
    }

    zoom = applied;
    // Children keep their 100 % layout; for example, 125 becomes a scale of 1.25.
    auto const transform = juce::AffineTransform::scale(static_cast<float>(applied) / 100.0f);
    // Only direct children get the transform; their descendants are scaled through them.
    for (auto* child : getChildren())
        child->setTransform(transform);
}

int AudioEditorBase::readStoredZoom() const
{
    return EditorZoom::fromPreference(preferences.read(PreferenceKeys::Scaling));
}

int AudioEditorBase::getControlParameterIndex(juce::Component& component)
{
    // A component that is not a ParameterControl maps to -1.
    auto const* control = dynamic_cast<ParameterControl const*>(&component);
    if (control == nullptr)
        return -1;
    // An index set on the control wins over looking up its value adapter.
    if (auto const explicitIndex = control->getParameterIndex())
        return *explicitIndex;
    auto const bound = parameterHandler.findParameterIndex(control->getParameterValueAdapter());
    // An adapter the handler does not know gives -1.
    return bound.has_value() ? static_cast<int>(*bound) : -1;
}

void AudioEditorBase::timerStep()
{
    timerSlaves.tick();
    tick();
}

void AudioEditorBase::init(std::function<void()> deferredBody)
{
    // The body is moved into the posted lambda and kept until the start runs. The WeakReference
    // detects a deletion in between.
    juce::MessageManager::callAsync(
        [editor = juce::WeakReference<juce::Component>(this), body = std::move(deferredBody)]
        {
            if (auto* alive = dynamic_cast<AudioEditorBase*>(editor.get()))
                alive->start(body);
        });
}

void AudioEditorBase::start(std::function<void()> const& deferredBody)
{
    Texts::getInstance().loadTexts();
    // OpenGL is attached only when the handler asks for it, and before any content is built.
    if (openGlHandler.useOpenGl)
        attachOpenGlContext();
    uiFactory.createUiResources();
    if (deferredBody)
        deferredBody();
    // The zoom is applied after the body so that the transform also reaches the children the body
    // added.
    setZoom(readStoredZoom());
    // The editor becomes findable as a UI service only once its content exists.
    getServiceProvider()->registerExternalService(ui, interfaceName(), this);
    // ready comes after the registration, so the timer only ever steps a fully built editor.
    ready = true;
    // The status text is the base product name, a space and the version string.
    eventFactory.post(
        StringEvent(statusTextId, makeBaseProductName(JucePlugin_Name) + " " + JucePlugin_VersionString));
    updateCheck.startOnce();
}

void AudioEditorBase::attachOpenGlContext()
{
    // Detaching first means a second attach replaces the context instead of attaching two.
    detachOpenGlContext();
    // Without OpenGL support no context is made, and getOpenGlContext returns null.
    if (!OpenGlSupport::isAvailable())
        return;
    openGlContext = std::make_unique<juce::OpenGLContext>();
    // The context requires OpenGL 3.2.
    openGlContext->setOpenGLVersionRequired(juce::OpenGLContext::openGL3_2);
    openGlContext->attachTo(*this);
}

void AudioEditorBase::detachOpenGlContext()
{
    // Returning early lets the destructor call this whether or not a context was ever attached.
    if (openGlContext == nullptr)
        return;
    openGlContext->detach();
    openGlContext.reset();
}

// Main-menu section "SCALING": one item per level, those that fit enabled, the current one ticked.
void AudioEditorBase::addScalingMenuSection()
{
    mainMenuBuilder.add(scalingMenuSection,
                        [this](CallbackPopupMenu& menu)
                        {
                            // Computed once per menu build and shared by every item.
                            auto const largest = getLargestFittingZoom();
                            for (auto const level : getZoomLevels())
                                menu.addItem(
                                    [editor = juce::Component::SafePointer<AudioEditorBase>(this), level]
                                    {
                                        if (editor != nullptr)
                                            editor->chooseZoom(level);
                                    },
                                    juce::String(level) + "%", level <= largest, level == zoom);
                        });
}

void AudioEditorBase::chooseZoom(int level)
{
    // The requested level is stored even when setZoom caps it or the host refuses it. The next
    // start reads it back and caps it again.
    preferences.write(PreferenceKeys::Scaling, juce::String(level));
    setZoom(level);
}

void AudioEditorBase::setEditorOpen(bool open)
{
    auto& editorOpen = document.metaData.editorOpen;
    editorOpen.getModifier().setValue(open, metaDataContext(editorOpen));
}

// The editor owns its children; the last added goes first.
void AudioEditorBase::deleteChildren()
{
    // Deleting a child removes it from this editor, so the count drops on each pass and the loop
    // stops at zero.
    while (auto const count = getNumChildComponents())
        delete getChildComponent(count - 1);
}
