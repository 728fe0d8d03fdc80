/*
 * Draws one rune line and reacts to its buttons for three uses: the extraction list, the list of
 * runes to set, and the set slots themselves. SetData looks up the rune, and UpdateWindow derives
 * the display from m_iRuneIndex, m_pRuneTable and the line's type. A click either opens the
 * extraction window or asks through the message box; for that the subject of the question is
 * stored in the box first, and no rune or gold is changed here.
 */
#include "items/RuneExplainSlot.h"

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/SceneObject.h"
#include "items/ExtractRuneWindow.h"
#include "items/RuneSlot.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"

namespace game {

namespace {
constexpr int kNotEnoughGold = 125;
}

RuneExplainSlot* RuneExplainSlot::Build(engine::SceneObject& lineObject, RuneExplainSlotType type) {
    RuneExplainSlot* line = lineObject.AddComponent<RuneExplainSlot>();
    line->m_RuneExplainSlotType = type;
    line->m_RuneSlot = RuneSlot::Build(*lineObject.CreateChild("RuneSlot"));
    line->m_RuneNameLabel = lineObject.CreateChild("Name")->AddComponent<widgets::Label>();
    line->m_RuneExplainLabel = lineObject.CreateChild("Explain")->AddComponent<widgets::Label>();
    line->m_BtnObj = lineObject.CreateChild("Btn");
    line->m_BtnObj->AddComponent<widgets::Button>();
    // The click is sent to lineObject by method name, so renaming ClickCommonBtn or ClickUnLockBtn
    // means changing these strings too.
    line->m_BtnObj->AddComponent<widgets::ClickMessageSender>(&lineObject, "ClickCommonBtn");
    line->m_RuneBtnLabel = line->m_BtnObj->CreateChild("BtnLabel")->AddComponent<widgets::Label>();
    line->m_UnLockObj = lineObject.CreateChild("UnLock");
    line->m_UnLockObj->AddComponent<widgets::Button>();
    line->m_UnLockObj->AddComponent<widgets::ClickMessageSender>(&lineObject, "ClickUnLockBtn");
    line->m_UnLockObj->SetActive(false);
    return line;
}

// Gold for opening slots 0 to 4, for example 300000000 for slot 2; other indices cost 0. The
// largest price, 1000000000, still fits a 32-bit int, but more than about double it would not.
int RuneExplainSlot::UnlockPrice(int slotIndex) {
    switch (slotIndex) {
        case 0: return 100000000;
        case 1: return 200000000;
        case 2: return 300000000;
        case 3: return 500000000;
        case 4: return 1000000000;
        default: return 0;
    }
}

Color32 RuneExplainSlot::GetRuneGradeShoadowColor(int grade) {
    switch (grade) {
        case 1: return {89, 37, 37, 255};
        case 2: return {189, 80, 52, 255};
        case 3: return {176, 91, 0, 255};
        default: return {255, 255, 255, 255};
    }
}

// The prefix carries its own colour tags and a trailing space so that a name can follow directly;
// an unknown grade adds nothing.
std::string RuneExplainSlot::GetRuneGradeName(int grade) {
    switch (grade) {
        case 1: return "[5E554A]하급[-] ";
        case 2: return "[8B5134]중급[-] ";
        case 3: return "[F88031]상급[-] ";
        default: return "";
    }
}

// kLockedSlot arrives as an index too, so the index is kept next to the row: a null row alone
// cannot tell a locked slot from an empty one.
void RuneExplainSlot::SetData(int _RuneIndex) {
    m_iRuneIndex = _RuneIndex;
    m_pRuneTable = Main::m_GameTableManager ? Main::m_GameTableManager->Find_RNT_Table(_RuneIndex) : nullptr;
    UpdateWindow();
}

void RuneExplainSlot::SetLockShown(bool shown) {
    if (m_UnLockObj) m_UnLockObj->SetActive(shown);
}

void RuneExplainSlot::UpdateWindow() {
    SetLockShown(m_iRuneIndex == kLockedSlot);
    if (m_RuneSlot) m_RuneSlot->SetData(m_pRuneTable);
    if (m_pRuneTable) {
        const RuneTable& rune = *m_pRuneTable;
        if (m_RuneNameLabel) {
            m_RuneNameLabel->SetText(text::Format("{0}", CommonFuctions::GetRuneFullName(rune)));
            const Color32 outline = GetRuneGradeShoadowColor(rune.RuneGrade);
            // Bytes become fractions of 1: the 189 of grade 2 turns into about 0.74.
            m_RuneNameLabel->SetEffectColor(engine::Color(outline.r / 255.0f, outline.g / 255.0f, outline.b / 255.0f, outline.a / 255.0f));
        }
        if (m_RuneSlot && m_RuneSlot->m_ItemCntLabel) {
            const bool showCount = m_RuneExplainSlotType != RuneExplainSlotType::Setting;
            m_RuneSlot->m_ItemCntLabel->gameObject().SetActive(showCount);
            if (showCount) m_RuneSlot->m_ItemCntLabel->SetText(text::Format("{0}", rune.m_CurCnt));
        }
        if (m_RuneExplainLabel) m_RuneExplainLabel->SetText(text::Format("- {0}", CommonFuctions::GetRuneExpName(rune)));
    } else {
        if (m_RuneNameLabel) m_RuneNameLabel->SetText("");
        if (m_RuneExplainLabel) m_RuneExplainLabel->SetText("");
    }
    // Empty and locked lines alike lose the rune picture and the common button; the lock button,
    // set above, tells them apart.
    if (m_RuneSlot) m_RuneSlot->gameObject().SetActive(m_pRuneTable != nullptr);
    if (m_BtnObj) m_BtnObj->SetActive(m_pRuneTable != nullptr);
    // The button text follows the type: take apart, equip, or take off.
    switch (m_RuneExplainSlotType) {
        case RuneExplainSlotType::ExtractList:
            if (m_RuneBtnLabel) m_RuneBtnLabel->SetText("분해");
            break;
        case RuneExplainSlotType::SettingList:
            if (m_RuneBtnLabel) m_RuneBtnLabel->SetText("장착");
            break;
        case RuneExplainSlotType::Setting:
            if (m_RuneBtnLabel) m_RuneBtnLabel->SetText("해제");
            // ClickUnLockBtn checks and quotes this stored price, so m_iSlotIndex has to be set
            // before the redraw; an index outside 0 to 4 leaves the price unchanged.
            if (m_iSlotIndex >= 0 && m_iSlotIndex <= 4) m_iUpgradePrice = UnlockPrice(m_iSlotIndex);
            break;
        case RuneExplainSlotType::None:
            break;
    }
}

void RuneExplainSlot::ClickCommonBtn() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    switch (m_RuneExplainSlotType) {
        case RuneExplainSlotType::ExtractList:
            if (m_pRuneTable && Main::m_ExtractRuneWindow) Main::m_ExtractRuneWindow->OpenWindow(m_pRuneTable);
            break;
        case RuneExplainSlotType::SettingList:
            if (m_pRuneTable == nullptr || box == nullptr) break;
            // Stored before the question is asked, because the message itself carries only a type
            // and a text.
            box->m_SettingRuneTable = m_pRuneTable;
            box->Add_Message(GameMessageType::SettingRune,
                             text::Format("[22ff22]{0}[-] 을 셋팅하시겠습니까?", CommonFuctions::GetRuneFullName(*m_pRuneTable)));
            break;
        case RuneExplainSlotType::Setting: {
            if (m_pRuneTable == nullptr || box == nullptr) break;
            // The box keeps a pointer to this line, not a copy, so the line has to outlive the
            // open question.
            box->m_pRemoveRuneExplainSlot = this;
            const int price = MessageBoxManager::RuneRemoveCost(m_pRuneTable->RuneGrade);
            box->Add_Message(GameMessageType::RemoveRune,
                             text::Format("[22ff22]{0}[-] 을 제거하시겠습니까?\n 제거에는 [FF6783]루비 {1}개 [-]가 필요합니다.\n룬은 없어지지 않습니다.",
                                          CommonFuctions::GetRuneFullName(*m_pRuneTable), price));
            break;
        }
        case RuneExplainSlotType::None:
            break;
    }
}

void RuneExplainSlot::ClickUnLockBtn() {
    const UserData* user = Main::m_UserData;
    // A missing user or gold controller counts as too little gold, so the question is not asked
    // without a balance to check.
    if (!(user && user->m_GoldController && user->m_GoldController->isEnoughValue(m_iUpgradePrice))) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
        return;
    }
    if (MessageBoxManager* box = Main::m_MessageBoxManager) {
        box->m_RuneSlotUnlockIndex = m_iSlotIndex;
        box->Add_Message(GameMessageType::UnlockRuneSlot, text::Format("{0}골드로 슬롯을 확장합니까?", m_iUpgradePrice));
    }
}

}  // namespace game
