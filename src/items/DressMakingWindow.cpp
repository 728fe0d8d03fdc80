/*
 * Draws one dress at a time from the table rows and lets the player page, make, wear and upgrade.
 * OpenWindow finds the owned top dress and sets two indexes from it: m_DefaultArrayIndex, the
 * limit of what counts as owned, and m_CurDisplayArrayIndex, the page. The paging clicks move only
 * the page, then UpdateWindow looks up its row, keeps it in m_pTopItemMIX for the make and wear
 * clicks, and ends in ShowDress. REQ_ methods send a command, and the matching RES_ methods read
 * the answer into the shared data before redrawing. Widgets are built and found by the same ids,
 * so BuildWidgets has to run before InitGUI.
 */
#include "items/DressMakingWindow.h"

#include <algorithm>

#include "activities/ActivityAnswer.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/CharStarController.h"
#include "heroes/HeroCardParts.h"
#include "items/EquipWindow.h"
#include "items/MaterialItemManager.h"
#include "items/PrincessSkillIconInDressRoom.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/InGUICharSortingController.h"
#include "ui/ItemSlot.h"
#include "ui/NPCTalkSortOrderController.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

constexpr int kNotEnoughGold = 125;
constexpr int kDressWornMessage = 180;
// Starting value of the minimum in CalculateMakingCnt, and so also its result when no needed
// material sets a limit.
constexpr int kNoMaterialCount = 99999;

// One record of the changeprincesscostum answer; the dress index is read from field 1.
struct WornRecord {
    int dress = 0;
};

// One record of the upgradeprince answer, read from fields 1 to 3 in this order. The values are
// new totals that replace the stored ones, not amounts to add.
struct PrinceRecord {
    int pieces = 0;
    int atkLevel = 0;
    int hpLevel = 0;
};

}  // namespace

// Creates the widgets under the ids that OnInitGUI looks up later, so an id or component type
// changed here must change there too. Numbered widgets take consecutive ids from their first one:
// the skill icons use 6742 to 6745 and the resource slots 6750 to 6757, which leaves no room for a
// fifth icon before kHPLabelId or a ninth slot before kResourceRootId.
engine::SceneObject* DressMakingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "DressMakingPanel", kPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "DressName", kNameLabelId);
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("SkillIcon{0}", i);
        PrincessSkillIconInDressRoom::Build(*WindowWidgets::Element(*panel, name.c_str(), kFirstSkillIconId + i));
    }
    WindowWidgets::Widget<widgets::Label>(*panel, "HPLabel", kHPLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ATKLabel", kATKLabelId);
    // The make button is a child of this root as well as the slots, so hiding the root for an
    // owned dress hides the button with them.
    engine::SceneObject* resources = WindowWidgets::Element(*panel, "ResourceRoot", kResourceRootId);
    for (int i = 0; i < 8; ++i) {
        const std::string name = text::Format("ResourceSlot{0}", i);
        ItemSlot::BuildWidgets(*WindowWidgets::Element(*resources, name.c_str(), kFirstResourceSlotId + i), true, false);
    }
    WindowWidgets::Widget<widgets::Button>(*resources, "MakeBtn", kMakeButtonId);
    WindowWidgets::Widget<InGUICharSortingController>(*panel, "ModelHolder", kModelHolderId);
    WindowWidgets::Widget<widgets::Button>(*panel, "PreBtn", kPreButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "NextBtn", kNextButtonId);
    engine::SceneObject* wear = WindowWidgets::Element(*panel, "WearRoot", kWearRootId);
    WindowWidgets::Widget<widgets::Button>(*wear, "WearBtn", kWearButtonId);
    WindowWidgets::Widget<widgets::Label>(*wear, "WearLabel", kWearLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ExplainLabel", kExplainLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PriceLabel", kPriceLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "MPLabel", kMPLabelId);
    WindowWidgets::Element(*panel, "IllustRoot", kIllustRootId)->AddComponent<NPCTalkSortOrderController>(kIllustSortOrder, false);
    CharStarController::Build(*WindowWidgets::Element(*panel, "Stars", kStarsId));
    WindowWidgets::Widget<widgets::Button>(*panel, "IllustBtn", kIllustButtonId);
    return panel;
}

// The first number already contains the bonus, and the bracket repeats the bonus alone. Level 3
// with a dress value of 250 gives a bonus of 300 and the text "[22ff22]550 + (300)". The product
// is taken in long long so that a high level can't overflow an int.
std::string DressMakingWindow::PrinceStatText(int level, int dressValue) {
    if (level <= 0) return text::Format("[22ff22]{0}", dressValue);
    const long long bonus = static_cast<long long>(level) * 100;
    return text::Format("[22ff22]{0} + ({1})", bonus + dressValue, bonus);
}

// Without the id manager nothing is bound and the pointers stay null, which is why the drawing
// methods test each widget before using it.
void DressMakingWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_DressNameLabel = ids->FindInID<widgets::Label>(kNameLabelId);
    for (int i = 0; i < 4; ++i) m_DressSkillSlot[i] = ids->FindInID<PrincessSkillIconInDressRoom>(kFirstSkillIconId + i);
    m_HPLabel = ids->FindInID<widgets::Label>(kHPLabelId);
    m_ATKLabel = ids->FindInID<widgets::Label>(kATKLabelId);
    for (int i = 0; i < 8; ++i) m_ResourcesSlot[i] = ids->FindInID<ItemSlot>(kFirstResourceSlotId + i);
    m_ResouceRoot = ids->FindObjectInID(kResourceRootId);
    m_MakingBtn = ids->FindInID<widgets::Button>(kMakeButtonId);
    // This keeps the holder object, not the component of the same name, because models are cleared
    // from and shown on the object. The component is fetched with GetComponent where it is needed.
    m_InGUICharSortingController = ids->FindObjectInID(kModelHolderId);
    m_SetDressRoot = ids->FindObjectInID(kWearRootId);
    m_SetDressBtn = ids->FindInID<widgets::Button>(kWearButtonId);
    m_SetDressBtnLabel = ids->FindInID<widgets::Label>(kWearLabelId);
    m_SetDressExplain = ids->FindInID<widgets::Label>(kExplainLabelId);
    m_NeedPriceLabel = ids->FindInID<widgets::Label>(kPriceLabelId);
    m_AddMPLabel = ids->FindInID<widgets::Label>(kMPLabelId);
    m_NPCRoot = ids->FindInID<NPCTalkSortOrderController>(kIllustRootId);
    m_CharStarController = ids->FindInID<CharStarController>(kStarsId);
    // Clicks are bound by method name, so these strings must match the names listed in GC_MESSAGES
    // in the class.
    ids->SetButtonEvent(kMakeButtonId, &gameObject(), "ClickMakeDress");
    ids->SetButtonEvent(kPreButtonId, &gameObject(), "ClickPreDress");
    ids->SetButtonEvent(kNextButtonId, &gameObject(), "ClickNextDress");
    ids->SetButtonEvent(kWearButtonId, &gameObject(), "ClickSetDress");
    ids->SetButtonEvent(kIllustButtonId, &gameObject(), "ClickShowIllust");
}

// Starts on the owned top dress, with both indexes falling back to 0 when no row is found. The
// page is filled before the panel is activated, so the previous contents don't show first.
void DressMakingWindow::OpenWindow() {
    InitGUI();
    m_DefaultArrayIndex = 0;
    m_CurDisplayArrayIndex = 0;
    GameTableManager* tables = Main::m_GameTableManager;
    if (const MaterialMixTable* top = tables ? tables->Find_PartMaxMIX_Table(true, 0, kPrinceArmyType, 0) : nullptr) {
        m_DefaultArrayIndex = top->m_ArrayIndex;
        m_CurDisplayArrayIndex = top->m_ArrayIndex;
    }
    UpdateWindow();
    m_isVisible = true;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
}

// Removes the shown model and stops its sorting component before the panel is hidden. The indexes
// need no reset, since OpenWindow sets them again.
void DressMakingWindow::CloseWindow() {
    Vesk_IDManager::ClearSubObj(m_InGUICharSortingController);
    if (m_InGUICharSortingController)
        if (auto* sorting = m_InGUICharSortingController->GetComponent<InGUICharSortingController>()) sorting->Stop();
    m_isVisible = false;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
}

// Stops at the last dress index of the table; without tables that limit is 0, so the page goes to
// 0. At the end the click just redraws the same page.
void DressMakingWindow::ClickNextDress() {
    const int last = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIX_MaxDressArrayIndex() : 0;
    m_CurDisplayArrayIndex = std::min(last, m_CurDisplayArrayIndex + 1);
    UpdateWindow();
}

void DressMakingWindow::ClickPreDress() {
    m_CurDisplayArrayIndex = std::max(0, m_CurDisplayArrayIndex - 1);
    UpdateWindow();
}

// Clears the slots before a new dress fills them. After a dress with five materials, one with
// three would otherwise leave the old entries in slots 3 and 4.
void DressMakingWindow::EmptyAllResourceSlot() {
    for (ItemSlot* slot : m_ResourcesSlot)
        if (slot) slot->SetData(nullptr, ItemSlotOpenType::MakingPopUp, -1);
}

// The scarcest material decides, by whole-number division. With 25 owned of 10 needed and 7 owned
// of 3 needed, both give 2, so the result is 2; with only 2 owned of the second it is 0. A
// negative owned count is taken as 0. Entries with no material row or a need of 0 or less are
// skipped, which also keeps the division from dividing by zero. Gold plays no part here;
// ClickMakeDress checks that.
int DressMakingWindow::CalculateMakingCnt() const {
    if (m_pTopItemMIX == nullptr || Main::m_GameTableManager == nullptr) return 0;
    int allowed = kNoMaterialCount;
    const MaterialMixTable& row = *m_pTopItemMIX;
    for (std::size_t j = 0; j < row.m_NeedItemsIndex.size() && j < row.m_NeedItemsCnt.size(); ++j) {
        const MaterialItemTable* material = Main::m_GameTableManager->Find_MIT_Table(row.m_NeedItemsIndex[j]);
        if (material == nullptr || row.m_NeedItemsCnt[j] <= 0) continue;
        allowed = std::min(allowed, std::max(0, material->m_CurCnt) / row.m_NeedItemsCnt[j]);
    }
    return allowed;
}

void DressMakingWindow::SetMakeButton(bool shown, bool enabled) {
    if (m_MakingBtn == nullptr) return;
    m_MakingBtn->gameObject().SetActive(shown);
    m_MakingBtn->SetIsEnabled(enabled);
}

// Redraws the page for m_CurDisplayArrayIndex. A page at or below the owned top dress shows the
// wear controls in normal look; a later page shows materials, price and the make button. When no
// row is found m_pTopItemMIX is null, so the make and wear clicks do nothing.
void DressMakingWindow::UpdateWindow() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    const int shown = m_CurDisplayArrayIndex;
    m_pTopItemMIX = tables->Find_NextOrPreMIX_Table(kPrinceArmyType, 0, shown);
    if (m_pTopItemMIX == nullptr) return;
    const MaterialMixTable& dress = *m_pTopItemMIX;
    if (m_CharStarController) m_CharStarController->SetStar(dress.m_Grade);
    // Without a character manager -1 stands for no worn dress. The wear button is disabled only on
    // the page of the dress already worn.
    const int worn = Main::m_CharacterManager ? Main::m_CharacterManager->m_CurPrincessCostumIndex : -1;
    if (m_SetDressBtn) m_SetDressBtn->SetIsEnabled(worn != dress.m_iIndex);
    if (m_SetDressBtnLabel) m_SetDressBtnLabel->SetText(worn == dress.m_iIndex ? "착용중" : "착용하기");
    if (m_DefaultArrayIndex >= dress.m_ArrayIndex) {
        if (m_SetDressRoot) m_SetDressRoot->SetActive(true);
        if (m_ResouceRoot) m_ResouceRoot->SetActive(false);
        CommonFuctions::ActiveSubBtnState(m_SetDressBtn);
        ShowDress(m_pTopItemMIX, true);
        return;
    }
    EmptyAllResourceSlot();
    // Stops at the shorter of the two need lists and at the eight slots. CalculateMakingCnt has no
    // slot limit, so a ninth material would still count there.
    for (std::size_t j = 0; j < dress.m_NeedItemsIndex.size() && j < dress.m_NeedItemsCnt.size() && j < m_ResourcesSlot.size(); ++j) {
        MaterialItemTable* material = tables->Find_MIT_Table(dress.m_NeedItemsIndex[j]);
        if (material && m_ResourcesSlot[j]) m_ResourcesSlot[j]->SetData(material, ItemSlotOpenType::MakingPopUp, dress.m_NeedItemsCnt[j]);
    }
    if (m_NeedPriceLabel) m_NeedPriceLabel->SetText(text::Format("{0:N0}", dress.m_NeedGold));
    const int allowed = CalculateMakingCnt();
    // Dresses are made in order, so only the page right after the owned top one can enable the
    // button. With an owned top of 3, page 4 gets an enabled button if the materials suffice and a
    // disabled one if not, while page 5 hides it.
    const int next = m_DefaultArrayIndex + 1;
    if (allowed >= 1 && shown == next) {
        SetMakeButton(true, true);
    } else if (shown > next) {
        SetMakeButton(false, false);
    } else if (allowed == 0) {
        SetMakeButton(true, false);
    } else if (m_MakingBtn) {
        m_MakingBtn->SetIsEnabled(false);
    }
    CommonFuctions::ActiveSubBtnState(m_MakingBtn);
    if (m_SetDressRoot) m_SetDressRoot->SetActive(false);
    if (m_ResouceRoot) m_ResouceRoot->SetActive(true);
    ShowDress(m_pTopItemMIX, false);
}

// Uses the dress last given to ShowDress, so an upgrade answer can refresh both stats without
// rebuilding the model. Missing user data counts as level 0.
void DressMakingWindow::DrawPrinceStats() {
    if (m_pCurShowDress == nullptr) return;
    const UserData* user = Main::m_UserData;
    if (m_ATKLabel) m_ATKLabel->SetText(PrinceStatText(user ? user->m_PrinceATKLevel : 0, m_pCurShowDress->m_ATK));
    if (m_HPLabel) m_HPLabel->SetText(PrinceStatText(user ? user->m_PrinceHPLevel : 0, m_pCurShowDress->m_HP));
}

// Fills everything that depends on the dress alone. The old model is cleared even for a null row,
// which then leaves the holder empty. m_pCurShowDress has to be set before DrawPrinceStats reads
// it.
void DressMakingWindow::ShowDress(MaterialMixTable* _pMIX, bool _NormalLook) {
    Vesk_IDManager::ClearSubObj(m_InGUICharSortingController);
    m_pCurShowDress = _pMIX;
    if (_pMIX == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_DressNameLabel) m_DressNameLabel->SetText(text::Format("{0}", InLanguage(_pMIX->m_ItemName, language)));
    if (m_SetDressExplain) m_SetDressExplain->SetText(text::Format("{0}", InLanguage(_pMIX->m_ItemExplain, language)));
    // Icons beyond the end of the dress's skill list get -1, so no skill of the previous page
    // stays on them.
    for (std::size_t i = 0; i < m_DressSkillSlot.size(); ++i)
        PrincessSkillIconInDressRoom::ShowSkill(m_DressSkillSlot[i], i < _pMIX->m_PrincessSkillList.size() ? _pMIX->m_PrincessSkillList[i] : -1);
    DrawPrinceStats();
    if (m_AddMPLabel && !_pMIX->m_BuffInfo.empty())
        m_AddMPLabel->SetText(text::Format("MP [22ff22]+{0}", _pMIX->m_BuffInfo[0].m_EffectValue));
    if (m_InGUICharSortingController) {
        HeroCardParts::ShowModel(m_InGUICharSortingController, _pMIX->m_ItemImageFileName);
        if (auto* sorting = m_InGUICharSortingController->GetComponent<InGUICharSortingController>()) {
            sorting->Init();
            // An owned dress gets ResetMaterial; a dress not yet owned gets
            // ChangeMaterial(nullptr) instead, so the two look different.
            if (_NormalLook) sorting->ResetMaterial();
            else sorting->ChangeMaterial(nullptr);
        }
    }
    ShowIllustration(*_pMIX);
}

// The old illustration goes first, so a dress without a princess row, file name or resource shows
// none. The sort order update runs only after the new object has been placed under the root.
void DressMakingWindow::ShowIllustration(const MaterialMixTable& dress) {
    if (m_NPCRoot == nullptr) return;
    engine::SceneObject& root = m_NPCRoot->gameObject();
    Vesk_IDManager::ClearSubObj(&root);
    const CharTable* princess = Main::m_GameTableManager ? Main::m_GameTableManager->Find_CHT_Table(dress.m_iResultTypeArryIndex) : nullptr;
    if (princess == nullptr || princess->m_NPCTalkFileName.empty()) return;
    engine::Resources& resources = runtime().resources();
    if (!resources.Exists(princess->m_NPCTalkFileName) || resources.Instantiate(princess->m_NPCTalkFileName, &root) == nullptr)
        return;
    m_NPCRoot->UpdateWindow();
}

// Materials aren't tested here: UpdateWindow enables the button only when at least one can be
// made. Missing user data or gold controller is treated as too little gold. The request itself,
// for one piece, belongs to the equipment window.
void DressMakingWindow::ClickMakeDress() {
    if (m_pTopItemMIX == nullptr) return;
    const UserData* user = Main::m_UserData;
    if (user && user->m_GoldController && user->m_GoldController->isEnoughValue(m_pTopItemMIX->m_NeedGold)) {
        if (Main::m_EquipWindow) Main::m_EquipWindow->StartTask(Main::m_EquipWindow->REQ_MakingItem(m_pTopItemMIX, 1));
    } else {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
    }
}

void DressMakingWindow::ClickSetDress() {
    if (m_pTopItemMIX) StartTask(REQ_changeprincesscostum(m_pTopItemMIX->m_iIndex));
}

// Flips the illustration root between shown and hidden. ShowIllustration replaces only what is
// under the root and sets no active state itself.
void DressMakingWindow::ClickShowIllust() {
    if (m_NPCRoot) m_NPCRoot->gameObject().SetActive(!m_NPCRoot->gameObject().activeSelf());
}

// The hold is a local of the coroutine, so it lasts until the awaited send has finished and the
// task ends. If it can't be taken, nothing is sent.
engine::Task DressMakingWindow::REQ_changeprincesscostum(int _DressIndex) {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("changeprincesscostum", _DressIndex));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "changeprincesscostum";
    request.keys = [_DressIndex](RequestDictionary& dictionary) { dictionary.Add("PrincessCostumIndex", _DressIndex); };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// A refused result is handed back unchanged and an unreadable answer becomes the Damaged result;
// neither touches the worn dress. The new index is stored before UpdateWindow, which compares it
// to choose the wear button's state and text.
std::string DressMakingWindow::RES_changeprincesscostum(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<WornRecord>(_text, [](AnswerRecord& record, WornRecord& entry) {
        entry.dress = record.Int(1);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    for (const WornRecord& entry : *records)
        if (Main::m_CharacterManager) Main::m_CharacterManager->m_CurPrincessCostumIndex = entry.dress;
    UpdateWindow();
    if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdatePrincessDress();
    ActivityAnswer::ShowPlain(NumberedMessage::Text(kDressWornMessage));
    return _Result;
}

// Shares m_SendGuard with the dress change. The intent doesn't include the upgrade type, so attack
// and HP upgrades count as the same intent.
engine::Task DressMakingWindow::REQ_UpgradePrince(int _UpgradeType) {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("upgradeprince"));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "upgradeprince";
    request.kind = RequestKind::NoWait;
    request.keys = [_UpgradeType](RequestDictionary& dictionary) { dictionary.Add("UpgradeType", _UpgradeType); };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string DressMakingWindow::RES_UpgradePrince(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<PrinceRecord>(_text, [](AnswerRecord& record, PrinceRecord& entry) {
        entry.pieces = record.Int(1);
        entry.atkLevel = record.Int(2);
        entry.hpLevel = record.Int(3);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    // Rune pieces are kept as the owned count of their material row, so the new total is written
    // there. If several records arrive, the last one stands.
    for (const PrinceRecord& entry : *records) {
        if (MaterialItemTable* pieces = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(MaterialItemManager::kRunePieceIndex) : nullptr)
            pieces->m_CurCnt = entry.pieces;
        if (user) {
            user->m_PrinceATKLevel = entry.atkLevel;
            user->m_PrinceHPLevel = entry.hpLevel;
        }
    }
    DrawPrinceStats();
    return _Result;
}

}  // namespace game
