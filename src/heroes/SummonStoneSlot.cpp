/*
 * Shows one stone row as frame, picture, count and texts, and passes clicks on. SetData stores the
 * row that both click handlers depend on: the summon window reads it from the slot as the new
 * choice, and the sell window is opened with it. Build makes the child widgets and wires the two
 * buttons by method name.
 */
#include "heroes/SummonStoneSlot.h"

#include "core/Main.h"
#include "data/ItemRows.h"
#include "data/LangTexts.h"
#include "engine/SceneObject.h"
#include "heroes/SummonWindowManager.h"
#include "items/SellSummonStoneWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void SummonStoneSlot::SetData(SummonStoneTable* row, int count) {
    // Stored before the null check, so a slot given no row also has nothing to sell.
    m_pSUT = row;
    if (row == nullptr) return;
    // Row indexes start at 0 and sprite names at 1: index 0 uses box_1grade and item_feather_1.
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", row->m_iIndex + 1));
    if (m_SummonStonSprite) m_SummonStonSprite->SetSpriteName(text::Format("item_feather_{0}", row->m_iIndex + 1));
    if (m_SummonStoneCntLabel) m_SummonStoneCntLabel->SetText(text::Format("{0}", count == -1 ? row->m_CurCnt : count));
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_NameLabel) m_NameLabel->SetText(InLanguage(row->m_Name, language));
    if (m_ExplainLabel) m_ExplainLabel->SetText(InLanguage(row->m_Exp, language));
}

void SummonStoneSlot::ClickBtn() {
    if (Main::m_SummonWindowManager) Main::m_SummonWindowManager->ClickSummonStone(this);
}

void SummonStoneSlot::ClickSellBtn() {
    if (Main::m_SellSummonStoneWindow && m_pSUT) Main::m_SellSummonStoneWindow->OpenWindow(m_pSUT);
}

SummonStoneSlot* SummonStoneSlot::Build(engine::SceneObject& object) {
    auto* slot = object.AddComponent<SummonStoneSlot>();
    object.AddComponent<widgets::Button>();
    object.AddComponent<widgets::ClickMessageSender>(&object, "ClickBtn");
    slot->m_GradeBG = object.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    slot->m_SummonStonSprite = object.CreateChild("Stone")->AddComponent<widgets::Sprite>();
    slot->m_SummonStoneCntLabel = object.CreateChild("Count")->AddComponent<widgets::Label>();
    slot->m_NameLabel = object.CreateChild("Name")->AddComponent<widgets::Label>();
    slot->m_ExplainLabel = object.CreateChild("Explain")->AddComponent<widgets::Label>();
    engine::SceneObject* sell = object.CreateChild("SellBtn");
    sell->AddComponent<widgets::Button>();
    // Sent to the slot's object, not the sell button's own, because ClickSellBtn is a method of
    // the slot component.
    sell->AddComponent<widgets::ClickMessageSender>(&object, "ClickSellBtn");
    return slot;
}

}  // namespace game
