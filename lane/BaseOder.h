#pragma once
#include <array>
#include <optional>

#include "lane/RowOrder.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"

// The lane of a lane object (`row`, compared by plants, monsters, projectiles, gates and skills) and
// the sorting orders that row gives its renderers. Every operation ignores rows outside 0..4.
class BaseOder final : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BaseOder)

    int minOderRow1 = kDefaultRowBases[0];
    int minOderRow2 = kDefaultRowBases[1];
    int minOderRow3 = kDefaultRowBases[2];
    int minOderRow4 = kDefaultRowBases[3];
    int minOderRow5 = kDefaultRowBases[4];
    int addOderByType = kDefaultTypeOffset;
    bool setOder = true;  // whether a change of row re-orders the skeleton and sprite
    int row = 0;

    int Row() const { return row; }
    // Stores the row; re-orders through SkeletonOderByRow when setOder.
    void Row(int value);

    // This object's order for a row: its row's base plus addOderByType; nothing outside 0..4.
    std::optional<int> OderOfRow(int _row) const;

    // The first skeleton (mesh) renderer and the first sprite renderer of the object or its descendants.
    void SkeletonOderByRow(int _row);
    // The same, for the planting ghost.
    void TempSkeletonOderByRow(int _row);
    // The first sprite renderer only.
    void ImageOderByRow(int _row);
    // The first sprite renderer, then every particle system.
    void SetBulletOderByRow(int _row);
    void SetParticleRowOder(int _row);
    // Every particle renderer of the object (when it has particle systems) gets `oder`.
    void setOderAll(int oder);

    // Every sprite under `tran`, depth first, gets `oder`.
    static void FindChild(engine::Transform& tran, int oder);
    // Every BaseOder under `tran`, depth first, takes `row` (and re-orders when its setOder is true),
    // each with its own bases and offset.
    static void FindChildSetRow(engine::Transform& tran, int row);

    void Fields(engine::FieldVisitor& v) override;

private:
    std::array<int, kRowCount> Bases() const { return {minOderRow1, minOderRow2, minOderRow3, minOderRow4, minOderRow5}; }
};
