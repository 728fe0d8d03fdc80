/*
 * Fills one side of an upgrade comparison from a table row. Build creates the slot, name and
 * effect labels, and SetData writes the row into them. Which side this is lives in the slot's
 * m_isAfter, and SetData reads it back to pick the rebirth count.
 */
#include "items/EqipUpgradeSlot.h"

#include <cstdint>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/EquipOwnership.h"
#include "items/EquipSlot.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"

namespace game {

EqipUpgradeSlot* EqipUpgradeSlot::Build(engine::SceneObject& viewObject, bool isAfter) {
    EqipUpgradeSlot* view = viewObject.AddComponent<EqipUpgradeSlot>();
    view->m_EquipSlot = EquipSlot::Build(*viewObject.CreateChild("EquipSlot"), isAfter);
    view->m_ItemNameLabel = viewObject.CreateChild("Name")->AddComponent<widgets::Label>();
    for (std::size_t i = 0; i < view->m_EffectsLabel.size(); ++i)
        view->m_EffectsLabel[i] = viewObject.CreateChild(text::Format("Effect{0}", static_cast<int>(i)))->AddComponent<widgets::Label>();
    return view;
}

void EqipUpgradeSlot::SetData(MaterialMixTable* _pMIX) {
    m_pMIX = _pMIX;
    if (m_EquipSlot) m_EquipSlot->SetData(_pMIX, EqipSlotOpenType::EquipUpgradeWindow, ArmyType::Knight, -1);
    // Clearing all lines first keeps old effects from showing when the new row is null or has
    // fewer.
    for (widgets::Label* line : m_EffectsLabel)
        if (line) line->SetText("");
    if (_pMIX == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_ItemNameLabel) m_ItemNameLabel->SetText(text::Format("{0}", InLanguage(_pMIX->m_ItemName, language)));
    const int level = EquipOwnership::OwnedLevel(*_pMIX);
    const bool after = m_EquipSlot && m_EquipSlot->m_isAfter;
    // The before side counts one level less. At level 5 it uses 4 and the after side 5, so an
    // effect value of 200 gives 304 x 2 = 608 against 610. Below level 2 both sides use 0.
    const int rebirth = level < 2 ? 0 : (after ? level : level - 1);
    GameTableManager* tables = Main::m_GameTableManager;
    std::size_t line = 0;
    for (const MaterialMixTable_BuffInfo& buff : _pMIX->m_BuffInfo) {
        const BuffTable* row = tables ? tables->Find_BUF_Table(buff.m_BuffIndex) : nullptr;
        // Skipped effects don't advance the line, so the shown ones stay without gaps.
        if (row == nullptr || line >= m_EffectsLabel.size()) continue;
        const float amount = static_cast<float>(std::int64_t{rebirth} + 300) * (buff.m_EffectValue / 100.0f);
        if (m_EffectsLabel[line]) m_EffectsLabel[line]->SetText(text::Format("-{0}", text::Format(InLanguage(row->m_BuffDisplayText, language), amount)));
        ++line;
    }
}

}  // namespace game
