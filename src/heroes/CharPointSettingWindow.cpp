/*
 * Lets the player spread a hero's free stat points over its option slots and sends them in one
 * request. The pending points live in the after lines, not in this window; the points left, the
 * send check and the drawn values are derived from them and from the hero's m_EquipState.
 * UpdateWindow has to follow any change to either. When the answer comes, the saved points are
 * replaced, and the pending ones are dropped if the window still shows the hero they were sent
 * for.
 */
#include "heroes/CharPointSettingWindow.h"

#include <numeric>
#include <optional>

#include "activities/ActivityAnswer.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "data/EquipBonusValues.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "engine/Runtime.h"
#include "heroes/BeforeChar.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharPointLine.h"
#include "heroes/HeroCardText.h"
#include "heroes/HeroGrowthWindow.h"
#include "heroes/INNWindowManager.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

engine::SceneObject* CharPointSettingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "CharPointSettingPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    BeforeChar::Build(*WindowWidgets::Element(*panel, "Card", kCardId));
    WindowWidgets::Widget<widgets::Label>(*panel, "LeftPoint", kLeftPointLabelId);
    for (int i = 0; i < kSlots; ++i) {
        // Line ids run on from the first id by slot number, and OnInitGUI finds the lines by the
        // same sum. Only the after lines get buttons, as only they hold pending points.
        CharPointLine::Build(*WindowWidgets::Element(*panel, "AfterLine", kFirstAfterLineId + i), true);
        CharPointLine::Build(*WindowWidgets::Element(*panel, "BeforeLine", kFirstBeforeLineId + i), false);
    }
    WindowWidgets::Widget<widgets::Button>(*panel, "OkBtn", kOkButtonId);
    return panel;
}

void CharPointSettingWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_TargetCharSlot = ids->FindInID<BeforeChar>(kCardId);
    m_LeftPointLabel = ids->FindInID<widgets::Label>(kLeftPointLabelId);
    for (int i = 0; i < kSlots; ++i) {
        m_AfterValue[static_cast<std::size_t>(i)] = ids->FindInID<CharPointLine>(kFirstAfterLineId + i);
        m_BeforeValue[static_cast<std::size_t>(i)] = ids->FindInID<CharPointLine>(kFirstBeforeLineId + i);
    }
    m_OkButton = ids->FindInID<widgets::Button>(kOkButtonId);
    ids->SetButtonEvent(kOkButtonId, &gameObject(), "ClickOkBtn");
}

void CharPointSettingWindow::ClearPending() {
    for (CharPointLine* line : m_AfterValue)
        if (line) line->m_CurAddValue = 0;
}

void CharPointSettingWindow::OpenWindow(std::shared_ptr<CharInvenData> hero) {
    if (!hero) return;
    m_TargetCharInvenData = std::move(hero);
    // Has to come before UpdateWindow, or points left pending for the previous hero would be
    // charged to the new one.
    ClearPending();
    if (m_TargetCharSlot) m_TargetCharSlot->SetData(*m_TargetCharInvenData);
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

std::array<int, CharPointSettingWindow::kSlots> CharPointSettingWindow::PendingPoints() const {
    std::array<int, kSlots> pending{};
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i] = m_AfterValue[i] ? m_AfterValue[i]->m_CurAddValue : 0;
    return pending;
}

// A hero has one point per level. At level 30, with 15 points saved and 3 pending, 12 are left.
// The sum runs in 64 bits because saved points may be large, and the result can be negative, which
// CanSend refuses.
int CharPointSettingWindow::LeftPoints() const {
    if (!m_TargetCharInvenData) return 0;
    std::int64_t left = CharacterManager::GetLevel(m_TargetCharInvenData->m_CurExp);
    const std::array<int, kSlots> pending = PendingPoints();
    for (std::size_t i = 0; i < pending.size(); ++i) left -= static_cast<std::int64_t>(m_TargetCharInvenData->m_EquipState[i]) + pending[i];
    return CellParsers::ClampToInt(left);
}

// The total a line shows before pending points: the slot's bonus plus the points saved on it.
int CharPointSettingWindow::SlotValue(CharInvenData& hero, int slot) {
    EquipBonusValues bonuses(hero, true, 0);
    // Clamped: option values and stat points come from answers and may be any int.
    return text::AddClamped(bonuses[slot], hero.m_EquipState[static_cast<std::size_t>(slot)]);
}

// Zero points left is allowed, so the player can spend everything, but at least one slot must have
// a pending point.
bool CharPointSettingWindow::CanSend() const {
    const std::array<int, kSlots> pending = PendingPoints();
    const bool anyPending = std::any_of(pending.begin(), pending.end(), [](int p) { return p > 0; });
    return m_TargetCharInvenData != nullptr && anyPending && LeftPoints() >= 0;
}

void CharPointSettingWindow::UpdateWindow() {
    if (!m_TargetCharInvenData) return;
    CharInvenData& hero = *m_TargetCharInvenData;
    // Set before the table check below, so the counter, the button and the plus buttons follow the
    // pending points even when the hero has no table row.
    m_CurLeftPoint = LeftPoints();
    if (m_LeftPointLabel) m_LeftPointLabel->SetText(text::Format("{0}", m_CurLeftPoint));
    HeroGrowthWindow::SetButtonEnabled(m_OkButton, CanSend());
    GameTableManager* tables = Main::m_GameTableManager;
    if (hero.pCHT == nullptr || tables == nullptr) return;
    const std::array<int, kSlots> pending = PendingPoints();
    for (int i = 0; i < kSlots; ++i) {
        const int value = SlotValue(hero, i);
        if (value == 0) continue;
        // The text pattern depends on the army type as well as the slot. Without a matching row
        // the bare number is shown.
        const int index = CommonFuctions::GetArmyTypeBuffIndex(hero.pCHT->m_ArmyType, i);
        const BuffTable* row = index >= 0 ? tables->Find_BUF_Table(index) : nullptr;
        const std::string pattern = row ? HeroCardText::ColouredTemplate(row->m_MiniShow, value) : std::string("{0}");
        const int add = pending[static_cast<std::size_t>(i)];
        const int withPending = text::AddClamped(value, add);
        if (CharPointLine* before = m_BeforeValue[static_cast<std::size_t>(i)]) {
            if (before->m_ValueLabel) before->m_ValueLabel->SetText(text::Format(pattern, value));
            if (before->m_GradeIcon)
                before->m_GradeIcon->SetSpriteName(CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade_One(value)));
        }
        if (CharPointLine* after = m_AfterValue[static_cast<std::size_t>(i)]) {
            if (after->m_ValueLabel)
                after->m_ValueLabel->SetText(text::Format(pattern, withPending) + text::Format(" ({0})", add));
            if (after->m_GradeIcon)
                after->m_GradeIcon->SetSpriteName(
                    CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade_One(withPending)));
        }
    }
}

void CharPointSettingWindow::ClickOkBtn() {
    if (CanSend()) StartTask(REQ_charpointsetting());
}

engine::Task CharPointSettingWindow::REQ_charpointsetting() {
    // The hold is a local of the coroutine, so it lasts across the co_await until the send has
    // ended. Another call that cannot get the hold meanwhile leaves without sending.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("charpointsetting"));
    // CanSend is tested again because the next line dereferences the hero, and this method can be
    // called without going through ClickOkBtn.
    if (!hold || Main::m_PHPServerLayer == nullptr || !CanSend()) co_return;
    const int target = m_TargetCharInvenData->m_UniqueIndex;
    const std::array<int, kSlots> pending = PendingPoints();
    PHPServerLayer::Request request;
    request.command = "charpointsetting";
    request.kind = RequestKind::NoWait;
    request.keys = [this, target, pending](RequestDictionary& keys) {
        // Remembers whose points are on their way, as the player may open another hero before the
        // answer arrives. RES_charpointsetting compares against it.
        m_SentTarget = target;
        keys.Add("TargetCharUniqueIndex", target);
        for (int i = 0; i < kSlots; ++i) keys.Add("AddValue" + std::to_string(i), pending[static_cast<std::size_t>(i)]);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

namespace {

// One answered hero: its inventory index and the points now saved on its slots, in slot order.
struct PointAnswer {
    int target = 0;
    std::vector<int> points;
};

}  // namespace

std::string CharPointSettingWindow::RES_charpointsetting(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    const std::optional<std::vector<PointAnswer>> answers =
        ActivityAnswer::ReadRecords<PointAnswer>(_text, [](AnswerRecord& record, PointAnswer& answer) {
            answer.target = record.Int(1);
            // Column 2 is a list parted by dots, so "3.0.5" reads as 3, 0 and 5. One negative
            // entry refuses the whole answer, and no hero is changed.
            const bool read = CellParsers::DotSplit(answer.points, record.Text(2));
            return read && std::all_of(answer.points.begin(), answer.points.end(), [](int p) { return p >= 0; });
        });
    if (!answers) {
        runtime().log().Warning("answer charpointsetting refused: a record does not read");
        return ActivityAnswer::Damaged();
    }
    CharacterManager* heroes = Main::m_CharacterManager;
    for (const PointAnswer& answer : *answers) {
        if (std::shared_ptr<CharInvenData> hero = heroes ? heroes->FindInvenChar(answer.target) : nullptr) {
            // The answer carries full totals, not additions, so the old points are wiped first.
            // Slots beyond a short list stay at 0, and entries beyond the array are ignored.
            hero->m_EquipState.fill(0);
            for (std::size_t i = 0; i < answer.points.size() && i < hero->m_EquipState.size(); ++i)
                hero->m_EquipState[i] = answer.points[i];
            if (Main::m_CharCardWindow) Main::m_CharCardWindow->OpenWindow(hero, true, false);
        }
        HeroGrowthWindow::RedrawInnAndLobby();
        // The sent points are now part of m_EquipState, so keeping them pending would count them
        // twice. If another hero is open by now, its own pending points stay untouched.
        if (m_TargetCharInvenData && m_TargetCharInvenData->m_UniqueIndex == m_SentTarget) ClearPending();
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
