#pragma once

#include "state/WaveStateModel.h"

// A wave of the document's wave array. Besides the time-ordered points it keeps the same points in
// the order they were handed to it; point operations and the stored form use that order, so a
// replaced point keeps its place even when its new x passes its neighbours.
class IndexedWaveStateModel final : public WaveStateModel
{
public:
    class IndexedData final : public WaveStateModel::Data
    {
    public:
        IndexedData();
        IndexedData(Points timeOrderedPoints, SelectionPtr selectionToKeep, Points pointsInGivenOrder);

        // The snapshot itself when it is indexed, otherwise one whose indexed order is its time order.
        static std::shared_ptr<IndexedData const> from(DataPtr snapshot);

        // The objects of points, in the order setPoints received them.
        Points const indexedPoints;
    };

    IndexedWaveStateModel();
    explicit IndexedWaveStateModel(DataPtr snapshot);

    TypeDescriptor const& getTypeDescriptor() const override;
    static TypeDescriptor const& getStaticTypeDescriptor();

    std::unique_ptr<WaveStateModel> createWithData(DataPtr snapshot) const override;
    std::unique_ptr<WaveStateModel> createDefault() const override;
    // Keeps the given order as the indexed order.
    void setPoints(Points& points) override;
    // The indexed order.
    Points const& getPoints() const override;
    // An indexed wave always holds indexed data.
    DataPtr ownDataFrom(DataPtr snapshot) const override;
    // Keeps the indexed order.
    DataPtr withSelection(SelectionPtr selection) const override;

private:
    IndexedData const& getIndexedData() const;
};
