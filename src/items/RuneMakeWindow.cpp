/*
 * Lets the player turn rune pieces or rubies into a rune and shows what came out. A click checks
 * the local balance, a guarded task sends the command, and the counts change only when an accepted
 * answer arrives. Both kinds of make share one send path and one answer path, which differ in the
 * command and in the currency they touch. The widgets are built under fixed ids and found again by
 * those ids, so building and binding must agree on them.
 */
#include "items/RuneMakeWindow.h"

#include "activities/AchievementListWindow.h"
#include "activities/ActivityAnswer.h"
#include "activities/PositionalStateText.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/CharStarController.h"
#include "items/EquipSlot.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialItemManager.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/RewardTextManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

constexpr int kTooFewPieces = 205;
constexpr int kTooFewRubies = 123;
// Indexed by filter button: button i gets entry i, so the order must match the buttons. The last
// entry, despite its name, selects the low-grade filter and leaves the sort order alone.
constexpr const char* kFilterHandlers[] = {"ClickShowAll", "ClickShowHigh", "ClickShowMiddle", "ClickSortLow"};

// One record of a make answer: the index of the rune made and the balance left in the currency
// that the answer updates.
struct MadeRune {
    int rune = 0;
    std::int64_t total = 0;
};

}  // namespace

// Creates the panel and returns it. Each id given here is looked up again in OnInitGUI, so a
// changed id or widget type has to change in both.
engine::SceneObject* RuneMakeWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "RuneMakePanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    BuildRuneList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab, RuneExplainSlotType::ExtractList);
    MaterialInvenSlot::Build(*WindowWidgets::Element(*panel, "RunePieceSlot", kPieceSlotId));
    WindowWidgets::Widget<widgets::Button>(*panel, "MakeBtn", kMakeButtonId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PriceLabel", kPriceLabelId);
    EquipSlot::Build(*WindowWidgets::Element(*panel, "ResultSlot", kResultSlotId));
    WindowWidgets::Element(*panel, "ResultEffect", kResultEffectId)->SetActive(false);
    WindowWidgets::Widget<widgets::Button>(*panel, "PremiumBtn", kPremiumButtonId);
    // Gives FilterBtn0 to FilterBtn3 the ids 10740 to 10743, the same run that OnInitGUI binds.
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("FilterBtn{0}", i);
        WindowWidgets::Widget<widgets::Button>(*panel, name.c_str(), kFirstFilterButtonId + i);
    }
    return panel;
}

// Without an id manager nothing is bound and the members stay null, which is why the other methods
// test each widget pointer before using it.
void RuneMakeWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    m_RunePieceSlot = ids->FindInID<MaterialInvenSlot>(kPieceSlotId);
    m_RuneMakeButton = ids->FindInID<widgets::Button>(kMakeButtonId);
    m_RuneMakePrice = ids->FindInID<widgets::Label>(kPriceLabelId);
    m_ResultRuneSlot = ids->FindInID<EquipSlot>(kResultSlotId);
    m_ResultEffectObj = ids->FindObjectInID(kResultEffectId);
    ids->SetButtonEvent(kMakeButtonId, &gameObject(), "ClickRuneMakeBtn");
    ids->SetButtonEvent(kPremiumButtonId, &gameObject(), "ClickPremiumRuneMakeBtn");
    for (int i = 0; i < 4; ++i) ids->SetButtonEvent(kFirstFilterButtonId + i, &gameObject(), kFilterHandlers[i]);
}

void RuneMakeWindow::LoadRuneStateString(const std::string& _strState) {
    if (_strState.empty() || Main::m_GameTableManager == nullptr) return;
    if (!PositionalStateText::Apply(_strState, Main::m_GameTableManager->m_RNT, &RuneTable::m_CurCnt))
        runtime().log().Warning("rune state string does not match the rune table; missing entries kept");
}

// Puts the result slot back to a neutral look so that an earlier make is not shown on the next
// opening. It deactivates the picture's object, so ApplyMade has to activate it again before a new
// picture can be seen.
void RuneMakeWindow::EmptyResultSlot() {
    if (m_ResultRuneSlot == nullptr) return;
    if (m_ResultRuneSlot->m_ItemImageSprite) m_ResultRuneSlot->m_ItemImageSprite->gameObject().SetActive(false);
    if (m_ResultRuneSlot->m_ItemNameLabel) m_ResultRuneSlot->m_ItemNameLabel->SetText("");
    if (m_ResultRuneSlot->m_GradeBG) m_ResultRuneSlot->m_GradeBG->SetSpriteName("box_1grade");
    if (m_ResultRuneSlot->m_CharStarController) m_ResultRuneSlot->m_CharStarController->SetStar(0);
}

// The contents are refreshed before the panel comes in. m_isVisible is set last because
// UpdateRuneList reads it to decide whether to arm a relayout.
void RuneMakeWindow::OpenWindow() {
    InitGUI();
    UpdateRuneList();
    UpdateCreateWindow();
    EmptyResultSlot();
    if (m_ResultEffectObj) m_ResultEffectObj->SetActive(false);
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

// Hands the piece row to its slot again, and so must run after each change of the piece count.
void RuneMakeWindow::UpdateCreateWindow() {
    MaterialItemTable* pieces =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(MaterialItemManager::kRunePieceIndex) : nullptr;
    if (pieces && m_RunePieceSlot) m_RunePieceSlot->SetData(pieces, MaterialInvenSlotOpenType::RuneCreate);
}

void RuneMakeWindow::ClickRuneMakeBtn() {
    const MaterialItemTable* pieces =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(MaterialItemManager::kRunePieceIndex) : nullptr;
    if (pieces == nullptr) return;
    // Exactly 5 pieces are enough, while 4 bring up the message. Nothing is deducted here;
    // ApplyMade does that once the answer is accepted.
    if (pieces->m_CurCnt >= kPiecesPerRune) {
        StartTask(REQ_MakeRune());
    } else {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kTooFewPieces));
    }
}

void RuneMakeWindow::ClickPremiumRuneMakeBtn() {
    const UserData* user = Main::m_UserData;
    // A missing user or ruby counter ends in the same message as too few rubies, so no request
    // starts without a known balance.
    if (user && user->m_JewelController && user->m_JewelController->isEnoughValue(kPremiumRubies)) {
        StartTask(REQ_MakePremiumRune());
    } else {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kTooFewRubies));
    }
}

engine::Task RuneMakeWindow::REQ_MakeRune() { return SendMake("makerune"); }

engine::Task RuneMakeWindow::REQ_MakePremiumRune() { return SendMake("makepremiumrune"); }

// The command is taken by value because the coroutine keeps its own copy across the suspension,
// while the caller's temporary is gone by then.
engine::Task RuneMakeWindow::SendMake(std::string command) {
    // The hold is a local of the coroutine, so it lasts until the awaited send ends. Both make
    // commands use this one guard. The intent has to be taken here, before the command is moved
    // into the request.
    SendGuard::Hold hold = m_MakeGuard.TryHold(SendGuard::Intent(command));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = std::move(command);
    request.kind = RequestKind::NoWait;
    // The achievement text is built when this callback runs, not when the request is put together.
    // The key is added even without an achievement window, with an empty text.
    request.keys = [](RequestDictionary& dictionary) {
        AchievementListWindow* achievements = Main::m_AchievementListWindow;
        dictionary.Add("NewAchievementState", achievements ? achievements->CreateAchievementString() : std::string());
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string RuneMakeWindow::RES_MakeRune(const std::string& _Result, const std::string& _text) {
    return ApplyMade(_Result, _text, false);
}

std::string RuneMakeWindow::RES_MakePremiumRune(const std::string& _Result, const std::string& _text) {
    return ApplyMade(_Result, _text, true);
}

// Applies a make answer. A refused result is handed back unchanged, and an unreadable answer is
// reported as damaged before any count or widget has been touched.
std::string RuneMakeWindow::ApplyMade(const std::string& _Result, const std::string& _text, bool premium) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<MadeRune>(_text, [](AnswerRecord& record, MadeRune& entry) {
        entry.rune = record.Int(1);
        entry.total = record.Long(2);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    InitGUI();
    UserData* user = Main::m_UserData;
    GameTableManager* tables = Main::m_GameTableManager;
    for (const MadeRune& entry : *records) {
        // A premium make updates the ruby counter and a normal one the gold counter. The value is
        // the new balance from the answer, not a difference to add.
        ValueController* counter = user ? (premium ? user->m_JewelController : user->m_GoldController) : nullptr;
        if (counter) counter->SetValue(entry.total);
        if (RuneTable* rune = tables ? tables->Find_RNT_Table(entry.rune) : nullptr) {
            rune->m_CurCnt = text::AddClamped(rune->m_CurCnt, 1);
            const std::string name = CommonFuctions::GetRuneFullName(*rune);
            if (m_ResultRuneSlot) {
                if (m_ResultRuneSlot->m_ItemImageSprite) {
                    m_ResultRuneSlot->m_ItemImageSprite->gameObject().SetActive(true);
                    // Picture names start at 1 while effects start at 0, so effect 0 shows rune1
                    // and effect 4 shows rune5.
                    m_ResultRuneSlot->m_ItemImageSprite->SetSpriteName(text::Format("rune{0}", rune->RuneEffects + 1));
                }
                if (m_ResultRuneSlot->m_ItemNameLabel) m_ResultRuneSlot->m_ItemNameLabel->SetText(text::Format("[22ff22]{0}[-]", name));
                if (m_ResultRuneSlot->m_GradeBG) m_ResultRuneSlot->m_GradeBG->SetSpriteName(text::Format("rune_frame{0}", rune->RuneGrade));
                if (m_ResultRuneSlot->m_CharStarController) m_ResultRuneSlot->m_CharStarController->SetStar(rune->RuneGrade);
            }
            if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddRewardText(text::Format("[22ff22]{0}[-] 을 뽑았습니다.", name));
            if (m_ResultEffectObj) {
                // Switching off first makes the activation a real change even if the effect is
                // still on from the previous make.
                m_ResultEffectObj->SetActive(false);
                m_ResultEffectObj->SetActive(true);
            }
        }
        // Only the normal make costs pieces: 12 held become 7. This stands outside the rune
        // lookup, so the pieces are taken even when the answer names a rune the table lacks.
        if (!premium)
            if (MaterialItemTable* pieces = tables ? tables->Find_MIT_Table(MaterialItemManager::kRunePieceIndex) : nullptr)
                pieces->m_CurCnt = text::AddClamped(pieces->m_CurCnt, -kPiecesPerRune);
        // Both redraws come after the counts have changed, so a first copy of a rune appears in
        // the list at once if the current filter admits it.
        UpdateRuneList();
        UpdateCreateWindow();
    }
    return _Result;
}

}  // namespace game
