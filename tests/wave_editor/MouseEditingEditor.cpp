/*
 * Opens a real editor with the mouse-editing switch on and routes its modifier state and the
 * points controller's clock to the test's keys and now fields, so tests set both directly. press
 * records position, time, modifiers and click count, which drag and release reuse. release also
 * sends a double-click when the press counted two or more clicks. Wave points are read and
 * replaced through the wave's data. setPoints empties the edit log, so later undo and step counts
 * see only the test's own edits. engineTableError runs audio blocks and compares the engine's
 * sample table with the spline the editor's points describe.
 */
#include "wave_editor/MouseEditingEditor.h"

#include "audio/WaveSpline.h"
#include "editor/AudioEditor.h"
#include "editor/MainScreen.h"
#include "shell/ServiceProvider.h"
#include "state/IndexedWaveStateModel.h"
#include "state/StateModelModificationLogCarrier.h"
#include "state/WaveOctavesStorage.h"
#include "ui/elements/TipView.h"
#include "ui/services/UiModifierState.h"
#include "ui/support/PostedMessages.h"

#include <cstdlib>

namespace
{
auto* logOf(WaveStateModel& wave)
{
    // The dynamic_cast on a reference throws std::bad_cast if the modifier's data is not a log
    // carrier.
    return dynamic_cast<StateModelModificationLogCarrier&>(*wave.getModifier().getData()).getLog();
}
} // namespace

MouseEditingEditor::MouseEditingEditor()
{
    // The switch is set only around openAndStart, so editors opened later in the same process do
    // not see it.
    setenv("TOVREL_WAVE_MOUSE_EDITING", "1", 1);
    auto& opened = dynamic_cast<AudioEditor&>(editor.openAndStart());
    unsetenv("TOVREL_WAVE_MOUSE_EDITING");
    waveControl = opened.waveControl;
    editor.instance.prepare(48000.0);
    // The lambdas read the fields at each call, so changing keys or now takes effect at once.
    editor.services()
        .getService<UiModifierState>(ServiceDomain::ui)
        .setModifierSource([this] { return keys; });
    // Controller time moves only when the test changes now, for example by the hold time in click.
    waveControl->getPointsController().setClock([this] { return now; });
}

void MouseEditingEditor::showOnDesktop() const
{
    auto& window = *editor.editor();
    window.setVisible(true);
    window.addToDesktop(0);
    // The real pointer, wherever an earlier test left it, would hover whatever lies beneath it.
    auto const outside = window.getScreenBounds().getBottomRight() + juce::Point<int>(20, 20);
    juce::Desktop::getInstance().getMainMouseSource().setScreenPosition(outside.toFloat());
    runPostedMessages();
}

MouseEditingEditor::~MouseEditingEditor()
{
    editor.close();
}

IndexedWaveStateModel& MouseEditingEditor::wave() const
{
    return dynamic_cast<IndexedWaveStateModel&>(waveControl->getGuiUtil().wave);
}

WaveSettingsState& MouseEditingEditor::settings() const
{
    return editor.instance.uiDocument().waveSettings;
}

std::vector<WavePoint> MouseEditingEditor::points() const
{
    std::vector<WavePoint> values;
    // The stored points are copied out by value, so later edits do not change the returned list.
    for (auto const& point : wave().getPoints())
        values.push_back(*point);
    return values;
}

void MouseEditingEditor::setPoints(std::vector<WavePoint> const& points) const
{
    WaveStateModel::Data::createFrom(wave(), points, StateUpdateContext{});
    // Clearing after the write keeps the setup itself out of the log.
    logOf(wave())->clear();
}

juce::Point<int> MouseEditingEditor::pixelOf(WavePoint const& point) const
{
    return waveControl->getGuiUtil().pixelOf(point.x, point.y);
}

juce::Point<int> MouseEditingEditor::pointOnCurve(int column) const
{
    auto const& gui = waveControl->getGuiUtil();
    WavePointsBuffer knots;
    // Knots are gathered the same way as in engineTableError, so both evaluate the same spline.
    collectWrappedWavePoints(knots, wave().getData()->points, 1, nullptr);
    int const x = gui.timeAt(column);
    // The column becomes a time, the spline is evaluated there, and only the y is mapped back and
    // rounded. The x of the result stays the given column.
    return {column, juce::roundToInt(gui.positionOf(x, evaluateSplineAtX(knots, x)).y)};
}

float MouseEditingEditor::engineTableError()
{
    // The first block takes the change in, the second renders it.
    editor.instance.block();
    editor.instance.block();
    auto const id = editor.instance.uiDocument().usedWave.getValue();
    auto const& data = editor.instance.audioDocument().waveDatas[id];
    // Without tables there is nothing to compare, and 1.0 is returned as the error.
    if (!data.hasTables)
        return 1.0f;
    WavePointsBuffer knots;
    collectWrappedWavePoints(knots, wave().getData()->points, 1, nullptr);
    float error = 0.0f;
    // Every 16th table entry, from 0 up to the period, is compared. The largest absolute
    // difference wins.
    for (int x = 0; x < WaveGuiUtil::period; x += 16)
        error = std::max(error, std::abs((*data.sampleTable)[x] - evaluateSplineAtX(knots, x)));
    return error;
}

int MouseEditingEditor::logSteps() const
{
    return logOf(wave())->getNumSteps();
}

bool MouseEditingEditor::undo() const
{
    return logOf(wave())->undo();
}

juce::MouseEvent MouseEditingEditor::event(juce::Point<int> position, juce::ModifierKeys modifiers,
                                           int clicks) const
{
    // now is taken as milliseconds for juce::Time. Before any press, pressTime is 0.
    auto const at = juce::Time(now);
    return {juce::Desktop::getInstance().getMainMouseSource(),
            position.toFloat(),
            modifiers,
            juce::MouseInputSource::defaultPressure,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            waveControl,
            waveControl,
            at,
            pressPosition.toFloat(),
            juce::Time(pressTime),
            clicks,
            false};
}

void MouseEditingEditor::move(juce::Point<int> position)
{
    // The pointer moves first, so anything that reads it while handling the event agrees with the
    // event.
    pointer.position = waveControl->localPointToGlobal(position).toFloat();
    waveControl->mouseMove(event(position));
}

void MouseEditingEditor::press(juce::Point<int> position, juce::ModifierKeys modifiers, int clicks)
{
    pointer.position = waveControl->localPointToGlobal(position).toFloat();
    pressPosition = position;
    pressTime = now;
    // The left button is always added. drag and release reuse these modifiers.
    pressModifiers = modifiers.withFlags(juce::ModifierKeys::leftButtonModifier);
    pressClicks = clicks;
    waveControl->mouseDown(event(position, pressModifiers, clicks));
}

void MouseEditingEditor::drag(juce::Point<int> position)
{
    // drag leaves the scripted pointer at the press position and sends the press's modifiers and
    // click count.
    waveControl->mouseDrag(event(position, pressModifiers, pressClicks));
}

void MouseEditingEditor::release(juce::Point<int> position)
{
    auto const up = event(position, pressModifiers, pressClicks);
    waveControl->mouseUp(up);
    // The double-click follows the mouse-up with the same event, and only for presses of two or
    // more clicks.
    if (pressClicks >= 2)
        waveControl->mouseDoubleClick(up);
}

void MouseEditingEditor::click(juce::Point<int> position, int heldMs, juce::ModifierKeys modifiers,
                               int clicks)
{
    press(position, modifiers, clicks);
    // With now at 1,000,000 and heldMs at 50, the release is stamped 1,000,050.
    now += heldMs;
    release(position);
}

void MouseEditingEditor::doubleClick(juce::Point<int> position, int clicks)
{
    // This is a click held for 50 ms whose press carries the given click count.
    click(position, 50, {}, clicks);
}

juce::Point<int> MouseEditingEditor::pointerInControl() const
{
    // The pointer's screen position, rounded, includes any position the program set.
    return waveControl->getLocalPoint(nullptr, pointer.position.roundToInt());
}

juce::String MouseEditingEditor::tip()
{
    runPostedMessages();
    // Posted messages run before the tick, so texts posted by the last event reach the tip view
    // before it is read.
    editor.tick();
    auto& screen = editor.services().getService<MainScreen>(ServiceDomain::ui);
    return screen.getTipView()->getShownText();
}
