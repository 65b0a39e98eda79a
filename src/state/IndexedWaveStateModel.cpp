/*
 * Implements a wave whose data carries two lists of the same points: the time-sorted list of the
 * base Data, and the indexed list in the order setPoints received them. Snapshots from elsewhere
 * are wrapped by IndexedData::from, and setPoints and withSelection build new IndexedData. That is
 * why getIndexedData can downcast without a check. getPoints returns the indexed order.
 */
#include "state/IndexedWaveStateModel.h"

#include "state/WaveStateModelDescriptor.h"

IndexedWaveStateModel::IndexedData::IndexedData() : indexedPoints() {}

IndexedWaveStateModel::IndexedData::IndexedData(Points timeOrderedPoints, SelectionPtr selectionToKeep,
                                                Points pointsInGivenOrder)
    : Data(std::move(timeOrderedPoints), std::move(selectionToKeep)),
      indexedPoints(std::move(pointsInGivenOrder))
{
}

std::shared_ptr<IndexedWaveStateModel::IndexedData const>
IndexedWaveStateModel::IndexedData::from(DataPtr snapshot)
{
    if (auto indexed = std::dynamic_pointer_cast<IndexedData const>(snapshot))
        return indexed;
    // A plain snapshot has no other order, so its time order also serves as the indexed order.
    return std::make_shared<IndexedData const>(snapshot->points, snapshot->selection, snapshot->points);
}

IndexedWaveStateModel::IndexedWaveStateModel() : WaveStateModel(std::make_shared<IndexedData const>()) {}

IndexedWaveStateModel::IndexedWaveStateModel(DataPtr snapshot)
    : WaveStateModel(IndexedData::from(std::move(snapshot)))
{
}

TypeDescriptor const& IndexedWaveStateModel::getTypeDescriptor() const
{
    return getStaticTypeDescriptor();
}

TypeDescriptor const& IndexedWaveStateModel::getStaticTypeDescriptor()
{
    static auto const descriptor =
        WaveStateModelDescriptor<IndexedWaveStateModel>::build("IndexedWaveStateModel");
    return *descriptor;
}

std::unique_ptr<WaveStateModel> IndexedWaveStateModel::createWithData(DataPtr snapshot) const
{
    return std::make_unique<IndexedWaveStateModel>(std::move(snapshot));
}

std::unique_ptr<WaveStateModel> IndexedWaveStateModel::createDefault() const
{
    return std::make_unique<IndexedWaveStateModel>();
}

void IndexedWaveStateModel::setPoints(Points& points)
{
    // The copy is taken before sortByTime reorders the caller's vector in place. Points given at x
    // 0.5, 0.2 stay 0.5, 0.2 in indexedPoints, while points becomes 0.2, 0.5; the caller's vector
    // is left sorted.
    auto inGivenOrder = points;
    sortByTime(points);
    // The installed selection is carried over unchanged.
    setData(std::make_shared<IndexedData const>(points, getData()->selection, std::move(inGivenOrder)));
}

WaveStateModel::Points const& IndexedWaveStateModel::getPoints() const
{
    return getIndexedData().indexedPoints;
}

WaveStateModel::DataPtr IndexedWaveStateModel::ownDataFrom(DataPtr snapshot) const
{
    return IndexedData::from(std::move(snapshot));
}

WaveStateModel::DataPtr IndexedWaveStateModel::withSelection(SelectionPtr selection) const
{
    auto const& installed = getIndexedData();
    // Both point lists of the installed data are reused; only the selection is replaced.
    return std::make_shared<IndexedData const>(installed.points, std::move(selection),
                                               installed.indexedPoints);
}

IndexedWaveStateModel::IndexedData const& IndexedWaveStateModel::getIndexedData() const
{
    // An unchecked downcast that relies on the installed data being IndexedData, which the
    // constructors, setPoints, withSelection and ownDataFrom produce.
    return static_cast<IndexedData const&>(*getData());
}
