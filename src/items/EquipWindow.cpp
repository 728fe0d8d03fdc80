/*
 * Switches between the dress room and the class tabs, and sends and applies the making and rebirth
 * requests. The current tab decides which sub-windows UpdateWindow opens and closes; opening the
 * screen, a tab click and a rebirth answer go through it. A request first needs a hold from
 * m_SendGuard. The making request also leaves its row and count in the window, where
 * RES_MakingItem picks them up, because the answer's records are read only for gold and ownership.
 */
#include "items/EquipWindow.h"

#include "activities/ActivityAnswer.h"
#include "activities/CommonRewardWindow.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "items/AchievementOnSuccess.h"
#include "items/DressMakingWindow.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipOwnership.h"
#include "items/EquipSlotWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// The least number of pieces that passes the check in ClickPrinceEnchant: 99 are refused, 100 go
// through.
constexpr int kPrinceUpgradePieces = 100;
constexpr int kPrinceLevelCap = 100;
// Entry i is bound to the button kFirstTabId + i, so the order here decides which class a tab
// opens. The names have to match those registered in GC_MESSAGES.
constexpr const char* kTabHandlers[] = {"ClickSort0", "ClickSort1", "ClickSort2", "ClickSort3", "ClickSort4"};

// One record of a making answer. The gold is the new total, which replaces the shown value, not an
// amount to add.
struct MadeRecord {
    std::int64_t goldTotal = 0;
    std::string ownership;
};

// One record of a rebirth answer. Its ownership comes first and its gold last, unlike in
// MadeRecord, so the two readers cannot be exchanged.
struct RebirthRecord {
    std::string ownership;
    std::string materials;
    std::int64_t goldTotal = 0;
};

}  // namespace

engine::SceneObject* EquipWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "EquipPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // The tabs take ids 6710 to 6714, directly below the tip label's 6715, so a sixth tab would
    // need a new range.
    for (int i = 0; i < 5; ++i) {
        const std::string name = text::Format("Tab{0}", i);
        WindowWidgets::Widget<widgets::Button>(*panel, name.c_str(), kFirstTabId + i);
    }
    WindowWidgets::Widget<widgets::Label>(*panel, "TipLabel", kTipLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "ATKEnchantBtn", kATKEnchantButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "HPEnchantBtn", kHPEnchantButtonId);
    return panel;
}

const char* EquipWindow::TipText(ArmyType tab) {
    switch (tab) {
        case ArmyType::Knight: return "전사장비의 효과는 모든 전사에게 다 적용됩니다.";
        case ArmyType::Archer: return "궁수장비의 효과는 모든 전사에게 다 적용됩니다.";
        case ArmyType::Magician: return "법사장비의 효과는 모든 전사에게 다 적용됩니다.";
        case ArmyType::Healer: return "힐러장비의 효과는 모든 전사에게 다 적용됩니다.";
        default: return "공주의상에는 모든 용사들에게 적용되는 특수 스킬을 보유하고 있습니다.";
    }
}

void EquipWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    for (int i = 0; i < 5; ++i) ids->SetButtonEvent(kFirstTabId + i, &gameObject(), kTabHandlers[i]);
    ids->SetButtonEvent(kATKEnchantButtonId, &gameObject(), "ClickATKEnchant");
    ids->SetButtonEvent(kHPEnchantButtonId, &gameObject(), "ClickHPEnchant");
    m_TipLabel = ids->FindInID<widgets::Label>(kTipLabelId);
    // Tab and tip are set together, so the text fits the tab that UpdateWindow opens next.
    m_CurArmyType = ArmyType::Prince;
    if (m_TipLabel) m_TipLabel->SetText(TipText(ArmyType::Prince));
}

void EquipWindow::OpenWindow() {
    InitGUI();
    // The sub-windows are put in order for the current tab before the panel is brought in.
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::EQUIP, false);
}

// On a class tab the making window is not opened here: EquipSlotWindow::OpenWindow does it when it
// selects its slot. On the dress tab it has to be closed separately, because closing the slot
// window leaves it open.
void EquipWindow::UpdateWindow() {
    if (m_CurArmyType == ArmyType::Prince) {
        if (Main::m_DressMakingWindow) Main::m_DressMakingWindow->OpenWindow();
        if (Main::m_EquipSlotWindow) Main::m_EquipSlotWindow->CloseWindow();
        if (Main::m_EquipMakingWindow) Main::m_EquipMakingWindow->CloseWindow();
    } else {
        if (Main::m_DressMakingWindow) Main::m_DressMakingWindow->CloseWindow();
        if (Main::m_EquipSlotWindow) Main::m_EquipSlotWindow->OpenWindow(m_CurArmyType);
    }
}

// Closes the three sub-windows whatever the tab is, then lets the base class close the screen
// itself.
void EquipWindow::CloseWindow() {
    if (Main::m_DressMakingWindow) Main::m_DressMakingWindow->CloseWindow();
    if (Main::m_EquipMakingWindow) Main::m_EquipMakingWindow->CloseWindow();
    if (Main::m_EquipSlotWindow) Main::m_EquipSlotWindow->CloseWindow();
    WindowBase::CloseWindow();
}

void EquipWindow::ClickSort(ArmyType tab) {
    m_CurArmyType = tab;
    // The tip is set here because UpdateWindow changes only the sub-windows.
    if (m_TipLabel) m_TipLabel->SetText(TipText(tab));
    UpdateWindow();
}

// Tells the player at once when pieces or level rule out the upgrade, without sending a request.
// Type 0 reads the attack level and type 1 the HP level; level 99 still passes, 100 is refused. No
// pieces are taken here.
void EquipWindow::ClickPrinceEnchant(int upgradeType) {
    GameTableManager* tables = Main::m_GameTableManager;
    const MaterialItemTable* pieces = tables ? tables->Find_MIT_Table(MaterialItemManager::kRunePieceIndex) : nullptr;
    if (pieces && pieces->m_CurCnt < kPrinceUpgradePieces) {
        ActivityAnswer::ShowPlain("룬조각이 부족합니다.");
        return;
    }
    const UserData* user = Main::m_UserData;
    const int level = user ? (upgradeType == 0 ? user->m_PrinceATKLevel : user->m_PrinceHPLevel) : 0;
    if (level >= kPrinceLevelCap) {
        ActivityAnswer::ShowPlain("강화는 100레벨 까지 가능합니다.");
        return;
    }
    // The request belongs to the dress window, so its task is started there as well.
    if (Main::m_DressMakingWindow) Main::m_DressMakingWindow->StartTask(Main::m_DressMakingWindow->REQ_UpgradePrince(upgradeType));
}

// Works on the row left by the last making request and does nothing without one. With 10 of a
// material and a need of 3, 7 remain.
void EquipWindow::ProcessingItemCnts() {
    if (pCurMakingItemMIX == nullptr || Main::m_GameTableManager == nullptr) return;
    MaterialMixTable& row = *pCurMakingItemMIX;
    // Indices and counts are two parallel lists; the loop ends with the shorter one, so neither is
    // read past its end.
    for (std::size_t j = 0; j < row.m_NeedItemsIndex.size() && j < row.m_NeedItemsCnt.size(); ++j) {
        // The need is widened to 64 bits before the minus sign, since negating the smallest int
        // would overflow. A material the table does not know is passed over.
        if (MaterialItemTable* material = Main::m_GameTableManager->Find_MIT_Table(row.m_NeedItemsIndex[j]))
            material->m_CurCnt = text::AddClamped(material->m_CurCnt, -std::int64_t{row.m_NeedItemsCnt[j]});
    }
    if (row.m_iResultType == kEquipResultType || row.m_iResultType == kDressResultType)
        row.m_isHave[0] = text::AddClamped(row.m_isHave[0], 1);
}

bool EquipWindow::MadeOnEquipScreen(const MaterialMixTable& row) {
    return row.m_iResultType == kEquipResultType || row.m_iResultType == kDressResultType;
}

engine::Task EquipWindow::REQ_MakingItem(MaterialMixTable* _pMIX, int _MakingCnt) {
    if (Main::m_PHPServerLayer == nullptr || _pMIX == nullptr) co_return;
    // The hold is a local of the coroutine and so lives until the awaited send below is over. If
    // none is granted, the tap ends here without a request.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("makingitem", _pMIX->m_iIndex));
    if (!hold) co_return;
    PHPServerLayer::Request request;
    request.command = "makingitem";
    // Row and count are stored when the keys are written, not when the task starts, so a request
    // that ends earlier leaves the previous values in place. The callback holds this and the row
    // pointer, so both must still exist when it runs.
    request.keys = [this, _pMIX, _MakingCnt](RequestDictionary& dictionary) {
        pCurMakingItemMIX = _pMIX;
        m_CurMakingItemCnt = _MakingCnt;
        dictionary.Add("MIXIndex", _pMIX->m_iIndex);
        dictionary.Add("MakingCnt", _MakingCnt);
    };
    const int achievement = _pMIX->m_iResultType == kDressResultType ? kDressMadeAchievement : kEquipMadeAchievement;
    AchievementOnSuccess::Add(request, achievement, [] { return 1; });
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// Reads the whole answer before applying any of it: a refused result is returned unchanged, and
// records that cannot be read give the damaged result, both without touching gold, items or
// levels.
std::string EquipWindow::RES_MakingItem(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<MadeRecord>(_text, [](AnswerRecord& record, MadeRecord& entry) {
        entry.goldTotal = record.Long(1);
        entry.ownership = record.Text(2);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    // A crafting-room product is counted and redrawn by the crafting room;
    // equipment and dresses by this screen.
    const bool craftingRoom = pCurMakingItemMIX && !MadeOnEquipScreen(*pCurMakingItemMIX) && Main::m_MakingWindow;
    for (const MadeRecord& entry : *records) {
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.goldTotal);
        if (craftingRoom) Main::m_MakingWindow->ProcessingItemCnts(*pCurMakingItemMIX, m_CurMakingItemCnt);
        else ProcessingItemCnts();
        // Has to follow the local count, because the ownership string sets the final levels. With
        // level 2, the count raises it to 3 and the string confirms 3; in the other order the
        // count would add one more and show 4.
        EquipOwnership::ApplyPlayer(entry.ownership);
        if (pCurMakingItemMIX && Main::m_CommonRewardWindow)
            Main::m_CommonRewardWindow->OpenEquipWindow(pCurMakingItemMIX->m_iIndex);
        // The redraw comes after gold, materials and levels are in place, so it shows the new
        // state.
        if (craftingRoom) Main::m_MakingWindow->UpdateAfterMaking();
        else UpdateWindow();
    }
    return _Result;
}

engine::Task EquipWindow::REQ_EquipRebirth() {
    // The equipment of the tap, whatever the making window shows when the
    // request leaves.
    const int equipment = Main::m_EquipMakingWindow ? Main::m_EquipMakingWindow->m_iResetMIXIndex : -1;
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("equiprebirth", equipment));
    // The hold is tested before the server layer, and either one missing ends the task with
    // nothing sent.
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "equiprebirth";
    request.keys = [equipment](RequestDictionary& dictionary) { dictionary.Add("ResetMIXIndex", equipment); };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// Unlike for making, nothing is counted locally: gold, levels and materials are all taken from the
// answer.
std::string EquipWindow::RES_EquipRebirth(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<RebirthRecord>(_text, [](AnswerRecord& record, RebirthRecord& entry) {
        entry.ownership = record.Text(1);
        entry.materials = record.Text(2);
        entry.goldTotal = record.Long(3);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const RebirthRecord& entry : *records) {
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.goldTotal);
        EquipOwnership::ApplyPlayer(entry.ownership);
        if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->LoadMaterialItemStateString(entry.materials);
        // Redrawn last, as a class tab looks up the top owned row of each slot again and needs the
        // new levels for it.
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
