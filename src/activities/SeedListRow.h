#pragma once
// One row of the farm's seed list: an owned seed with its picture, name,
// owned count and growth time.  Touching it chooses the seed for the farm
// and closes the list.

#include <string>

#include "engine/Component.h"

namespace engine {
class Resources;
}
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

    void Awake() override;
    void SetData(MaterialItemTable* _Row);
    void ClickBtn();

    static void RegisterPrefab(engine::Resources& resources);

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &SeedListRow::ClickBtn))
};

}  // namespace game
