/*
 * Draws and drives the predefined-selection band over the wave editor: its value, a place in the
 * band's travel, is read from the wave's points and written back through the geometry's moveBand.
 * The geometry, made from the setup, the wave's points and the preset's points, answers every
 * pixel question (band ends, limits) and exists only while the wave can carry the setup. Two flags
 * break the loop between value and wave: showingPlace keeps a value that only mirrors the wave
 * from moving it, and movingBand keeps the band's own writes from rebuilding the geometry. A press
 * records where in the band it was grabbed, so the pointer can reappear over that place after the
 * drag.
 */
#include "wave_editor/WavePredefinedSelection.h"

#include "state/IndexedWaveStateModel.h"
#include "state/StateFunctionListener.h"
#include "ui/controls/HxMouse.h"
#include "ui/style/Attributes.h"
#include "wave_editor/WaveGuiUtil.h"

namespace Band = Attributes::WavePredefinedSelection;

namespace
{
// The width of the wave area: the right-hand piece of a wrapped band ends there.
constexpr int areaRight = 381;
} // namespace

WavePredefinedSelection::WavePredefinedSelection(ServiceProvider& services, WaveGuiUtil& util,
                                                 IndexedWaveStateModel& waveToEdit,
                                                 IndexedWaveStateModel const& presetWave,
                                                 PredefinedSelectionSetup const& bandSetup)
    : MoveControl(services, ValueAdapterCarrier{}), guiUtil(util), wave(waveToEdit), preset(presetWave),
      setup(bandSetup),
      // Points given from elsewhere (a reset, a restore, an edit) may stand at other indexes: the band reads
      // them anew. Its own slides keep it.
      waveListener(std::make_unique<StateFunctionListener>(waveToEdit,
                                                           [this](auto const&)
                                                           {
                                                               // movingBand is set only while applyValue writes the
                                                               // band's slide, so this rebuild runs for every other
                                                               // change of the wave.
                                                               if (!movingBand)
                                                               {
                                                                   makeGeometry();
                                                                   showPlaceOfWave();
                                                               }
                                                           }))
{
    // The geometry must exist before showPlaceOfWave, which returns at once without one.
    makeGeometry();
    showPlaceOfWave();
    updateControlState();
}

WavePredefinedSelection::~WavePredefinedSelection() = default;

ConfigurableKind const& WavePredefinedSelection::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Band::kind);
    return effective;
}

void WavePredefinedSelection::setOn(bool shouldBeOn)
{
    // An unchanged flag returns before the state recomputation and the repaint.
    if (on == shouldBeOn)
        return;
    on = shouldBeOn;
    updateControlState();
    repaint();
}

void WavePredefinedSelection::showPlaceOfWave()
{
    if (!geometry)
        return;
    // Only shows the place: the wave is already where the value puts it.
    juce::ScopedValueSetter<bool> showing(showingPlace, true);
    // setValue leads through valueChanged to applyValue, which returns while showingPlace is set,
    // so the wave is not rewritten with the place it already holds.
    setValue(geometry->valueOf(wave.getPoints()));
}

void WavePredefinedSelection::makeGeometry()
{
    // An empty result leaves the band disabled and without a default value; a present one takes
    // the preset's place as the default value.
    geometry = PredefinedSelectionGeometry::make(setup, wave.getPoints(), preset.getPoints());
    if (geometry)
        setDefaultValue(geometry->valueOf(preset.getPoints()));
    setEnabled(geometry.has_value());
}

bool WavePredefinedSelection::hitTest(int x, int)
{
    auto const* band = getGeometry();
    if (band == nullptr)
        return false;
    auto const& points = wave.getPoints();
    int const start = guiUtil.columnOf(band->bandStart(points));
    int const end = guiUtil.columnOf(band->bandEnd(points));
    // A wrapped band is hit on both of its pieces: with start 350 and end 30, x 360 and x 10 hit,
    // x 200 does not.
    return start < end ? start <= x && x <= end : x >= start || x <= end;
}

void WavePredefinedSelection::paint(juce::Graphics& g)
{
    auto const state = getControlState();
    auto const* band = getGeometry();
    // In the normal state the band draws nothing, not even its edges.
    if (band == nullptr || state == ControlState::NORMAL)
        return;
    auto const& points = wave.getPoints();
    int const start = guiUtil.columnOf(band->bandStart(points));
    int const end = guiUtil.columnOf(band->bandEnd(points));
    g.setColour(getStateColour(state, Band::positionerColours));
    fillRange(g, start, end);
    g.setColour(getStateColour(state, Band::zoneColours));
    // The zone between the limits is filled after the band, in its own colour, and the dashed
    // edges go on top of both.
    fillRange(g, guiUtil.columnOf(band->leftLimit(points)), guiUtil.columnOf(band->rightLimit(points)));
    g.setColour(getStateColour(state, Band::borderColours));
    drawEdge(g, start);
    drawEdge(g, end);
}

void WavePredefinedSelection::fillRange(juce::Graphics& g, int start, int end) const
{
    if (start < end)
    {
        g.fillRect(start, 0, end - start, getHeight());
        return;
    }
    // Wrapped range: one rectangle from the left side to end and one from start to the area's
    // right side; start 350 and end 30 fill 0..30 and 350..381.
    g.fillRect(0, 0, end, getHeight());
    g.fillRect(start, 0, areaRight - start, getHeight());
}

void WavePredefinedSelection::drawEdge(juce::Graphics& g, int x) const
{
    // The height is an int, so only a zero or negative height skips the line.
    if (getHeight() < 0.1f)
        return;
    float const dashes[] = {4.0f, 4.0f};
    auto const column = static_cast<float>(x);
    // Four pixels on, four off, half a pixel wide.
    g.drawDashedLine({column, 0.0f, column, static_cast<float>(getHeight())}, dashes, 2, 0.5f);
}

void WavePredefinedSelection::movementStarted()
{
    MoveControl::movementStarted();
    // The base class runs first, then the grab place is recorded for the drag.
    pressed();
}

void WavePredefinedSelection::valueChanged()
{
    applyValue();
}

void WavePredefinedSelection::adjustReturnPosition(juce::Point<float>& screenPosition)
{
    placePointer(screenPosition);
}

void WavePredefinedSelection::pressed()
{
    auto const* band = getGeometry();
    if (band == nullptr)
        return;
    // pressX stays in local pixels; placePointer measures the pointer's return from it.
    pressX = getLocalPoint(nullptr, getUnscaledMousePosition().roundToInt()).x;
    // grabOffset is in wave time: a press at time 500 on a band starting at 420 gives 80, which
    // keeps the grabbed place under the pointer as the band slides.
    int const time = juce::jlimit(0, WaveGuiUtil::period, guiUtil.timeAt(pressX));
    grabOffset = time - band->bandStart(wave.getPoints());
}

void WavePredefinedSelection::applyValue()
{
    // No geometry means the wave cannot carry the setup, and a value that only shows the place
    // must not move the wave.
    if (!geometry || showingPlace)
        return;
    // Held across moveBand so that the wave listener's rebuild skips the band's own write.
    juce::ScopedValueSetter<bool> moving(movingBand, true);
    geometry->moveBand(wave, preset, getValue());
    repaint();
}

void WavePredefinedSelection::placePointer(juce::Point<float>& screenPosition)
{
    auto const* band = getGeometry();
    if (band == nullptr)
        return;
    int const start = band->bandStart(wave.getPoints());
    // The grabbed place is the band's new start plus grabOffset, wrapped; the pointer moves by the
    // pixel distance from the press column to that column.
    int const grabbed = guiUtil.columnOf(PredefinedSelectionGeometry::wrap(grabOffset + start));
    screenPosition +=
        (localPointToGlobal(juce::Point<int>(grabbed, 0)) - localPointToGlobal(juce::Point<int>(pressX, 0)))
            .toFloat();
}
