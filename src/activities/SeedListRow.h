#pragma once
// One row of the farm's seed list: an owned seed with its picture, name,
// owned count, growth time and the gold its harvest brings.  Touching it
// chooses the seed for the farm and closes the list.  The farm's chosen-seed
// box shows its seed with the same parts and does nothing when touched.

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class Resources;
class SceneObject;
}  // namespace engine
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct MaterialItemTable;

class SeedListRow : public engine::Component {
public:
    static constexpr char kRowPrefab[] = "SeedListRow";

    MaterialItemTable* m_pMaterialItemTable = nullptr;
    widgets::Sprite* m_ItemImage = nullptr;
    widgets::Label* m_NameLabel = nullptr;
    widgets::Label* m_CntLabel = nullptr;
    widgets::Label* m_NeedTimeLabel = nullptr;
    widgets::Label* m_CompleteGoldLabel = nullptr;
    // The farm's chosen-seed box rather than a row of the list.
    bool m_isSelectedSeedSlot = false;

    // The unit sell price of a material: the whole part of 100 / (its grade's
    // drop percentage) x the sell base price; 0 without a percentage.
    static std::int64_t UnitSellPrice(const MaterialItemTable& row);
    // The harvest gold estimate: grade x growth minutes x 100 + 10 x the unit sell price.
    static std::int64_t HarvestGold(const MaterialItemTable& row, int plantNeedMin);
    // Adds the row's parts (picture, name, count, growth time, harvest gold) under the object.
    static void BuildParts(engine::SceneObject& row);

    void Awake() override;
    void SetData(MaterialItemTable* _Row);
    void ClickBtn();

    static void RegisterPrefab(engine::Resources& resources);

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &SeedListRow::ClickBtn))
};

}  // namespace game
