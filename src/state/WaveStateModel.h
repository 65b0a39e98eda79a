#pragma once

#include "state/DirectWaveStateModelModifier.h"
#include "state/StateModel.h"
#include "state/StateModelTreeLoggingRootBase.h"
#include "state/StateValueVariant.h"
#include "state/WavePoint.h"

#include <functional>
#include <memory>
#include <vector>

struct WaveSelectionData;

// A drawn wave: a list of points in time order with the wave editor's selection, held in an
// immutable snapshot. Every change builds and installs a new snapshot that shares the unchanged
// point objects, so snapshots travel between the trees and into edit-log steps without copying.
// Each wave is the root of a subtree with its own edit log.
class WaveStateModel : public StateModel, public StateModelTreeLoggingRootBase
{
public:
    using PointPtr = std::shared_ptr<WavePoint const>;
    using Points = std::vector<PointPtr>;
    using SelectionPtr = std::shared_ptr<WaveSelectionData const>;

    // One state of a wave; never changed once built.
    class Data
    {
    public:
        Data();
        Data(Points timeOrderedPoints, SelectionPtr selectionToKeep);
        virtual ~Data();

        Data(Data const&) = delete;
        Data& operator=(Data const&) = delete;

        // A new plain wave model without points and selection.
        static std::unique_ptr<WaveStateModel> createEmpty();
        // Replaces the target's points by values, through its current modifier, as one change; an
        // indexed wave keeps the values' order as its list order.
        static void createFrom(WaveStateModel& target, std::vector<WavePoint> const& values,
                               StateUpdateContext const& context);

        // Ordered by x; points with equal x in the order they were given.
        Points const points;
        // Empty when nothing is selected.
        SelectionPtr const selection;
    };

    using DataPtr = std::shared_ptr<Data const>;

    WaveStateModel();
    explicit WaveStateModel(DataPtr snapshot);
    ~WaveStateModel() override;

    WaveStateModelModifier& getModifier() override;
    WaveStateModelModifier& getDirectModifier() override;
    std::unique_ptr<StateModelModifier>
    createModificationModifier(ModificationModifierSetup const& setup) override;
    // Shares this model's snapshot.
    std::unique_ptr<StateModel> clone() const override;
    TypeDescriptor const& getTypeDescriptor() const override;
    static TypeDescriptor const& getStaticTypeDescriptor();
    // The "enumeration" of "Point" values both wave classes store their points as.
    static TypeDescriptor const& getPointListDescriptor();

    bool isLoggingRoot(void const*) const override { return true; }
    bool keepsAudioData() const override { return true; }
    int getMaxLogSteps(void const*) const override { return 100; }
    bool reservedQuery() const override { return false; }

    // A new model of this class holding the snapshot.
    virtual std::unique_ptr<WaveStateModel> createWithData(DataPtr snapshot) const;
    // A new model of this class without points and selection.
    virtual std::unique_ptr<WaveStateModel> createDefault() const;
    // Installs the snapshot without notifying; the previous one goes to the zone's disposer, so it
    // is never freed on the audio thread.
    void setData(DataPtr snapshot);
    // Installs a snapshot of these points with the installed selection, without notifying; leaves
    // points sorted by x.
    virtual void setPoints(Points& points);
    // The list that point operations address; valid while the snapshot stays installed.
    virtual Points const& getPoints() const;
    // The snapshot this model holds when given snapshot.
    virtual DataPtr ownDataFrom(DataPtr snapshot) const;
    // A snapshot of this wave's points with another selection.
    virtual DataPtr withSelection(SelectionPtr selection) const;

    DataPtr const& getData() const { return data; }

    using Edit = std::function<void(WaveStateModel&)>;
    // Runs edit on a scratch copy of the wave, then installs the result as one change through the
    // wave's modifier; nothing happens when the points and the selection come out the same objects.
    static void modify(WaveStateModel& wave, Edit const& edit);
    // The same, with a scratch wave that starts without points and selection.
    static void rebuild(WaveStateModel& wave, Edit const& build);

    // How a snapshot travels as a simple value.
    static StateValueVariant toVariant(DataPtr snapshot);
    // Empty when the value holds no snapshot.
    static DataPtr fromVariant(StateValueVariant const& value);

protected:
    static void sortByTime(Points& points);

private:
    DirectWaveStateModelModifier directModifier{*this};
    DataPtr data;
};
