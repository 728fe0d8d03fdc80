/*
 * Holds what the chat boards share: building and finding the widgets, showing lines, scrolling and
 * reading poll answers. OpenWindow sets up the widgets and starts polling on the first opening.
 * ReadPollAnswer then replaces m_ChatList with the lines of one answer, and UpdateWindow appends
 * these to the grid. Scrolling is delayed through a countdown that StepScroll runs down.
 */
#include "social/ChatBoard.h"

#include <cmath>
#include <memory>

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "social/ChatWindow.h"
#include "social/ClanChatLine.h"
#include "social/ItemCellData.h"
#include "social/SocialRequest.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionLine.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Panel.h"
#include "widgets/RecyclingGrid.h"
#include "widgets/RecyclingScrollView.h"
#include "widgets/ScrollBar.h"
#include "widgets/TextInput.h"

namespace game {

engine::SceneObject* ChatBoard::BuildBoard(engine::SceneObject& windowObject, const char* name, const Ids& ids) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, name, ids.panel);
    engine::SceneObject* scroll = WindowWidgets::Element(*panel, "ScrollView", ids.scrollView);
    // The panel and the scroll view sit on one object, so InitGUI finds both under the same id.
    scroll->AddComponent<widgets::Panel>();
    auto* view = scroll->AddComponent<widgets::RecyclingScrollView>();
    view->SetVerticalScrollBar(scroll->CreateChild("VerticalScrollBar")->AddComponent<widgets::ScrollBar>());
    auto* grid = WindowWidgets::Widget<widgets::RecyclingGrid>(*scroll, "Grid", ids.grid);
    grid->SetScrollView(view);
    grid->SetLineTemplate(ClanChatLine::BuildTemplate(*scroll, ids.lineTemplate));
    WindowWidgets::Widget<widgets::TextInput>(*panel, "ChatInput", ids.input);
    WindowWidgets::Widget<widgets::Button>(*panel, "SendBtn", ids.sendButton);
    WindowWidgets::Widget<widgets::Button>(*panel, "ClearBtn", ids.clearButton);
    return panel;
}

void ChatBoard::InitGUI() {
    if (m_InitGUI) return;
    Vesk_IDManager* idManager = Main::m_Vesk_IDManager;
    if (idManager == nullptr) return;
    // Set only once the id manager exists, so a call that comes too early leaves the setup to a
    // later one.
    m_InitGUI = true;
    const Ids ids = BoardIds();
    m_MainPanel = idManager->FindObjectInID(ids.panel);
    m_UIScrollViewPanel = idManager->FindInID<widgets::Panel>(ids.scrollView);
    m_UIScrollView = idManager->FindInID<widgets::RecyclingScrollView>(ids.scrollView);
    m_Grid = idManager->FindInID<widgets::RecyclingGrid>(ids.grid);
    m_SlotPrefab = idManager->FindObjectInID(ids.lineTemplate);
    // The template only serves as a pattern for lines and must not show up as a line itself.
    if (m_SlotPrefab != nullptr) m_SlotPrefab->SetActive(false);
    m_ChatInput = idManager->FindInID<widgets::TextInput>(ids.input);
    if (m_ChatInput != nullptr) {
        engine::SceneObject* self = &gameObject();
        // The submit event is passed on by name, so this string must match the receiver's spelling
        // exactly.
        m_ChatInput->AddOnSubmit([self](const std::string&) { self->SendMessage("OnSummit"); });
    }
    idManager->SetButtonEvent(ids.sendButton, &gameObject(), "ClickSendMessageBtn");
    idManager->SetButtonEvent(ids.clearButton, &gameObject(), "ClickDeleteExistChat");
    OnInitGUI();
}

void ChatBoard::OpenWindow() {
    InitGUI();
    m_ChatUpdateLeftTime = 0;
    if (m_FirstOpen) {
        m_FirstOpen = false;
        // The first poll reaches back by kFirstPollSpan, and the fraction is cut off: a server
        // time of 1000.7 and a span of 100 would give 900. It is set before StartPoll so that the
        // poll can start from it; later openings keep the time reached.
        m_LastMessageTime = static_cast<std::int64_t>(std::trunc(Main::m_ServerTime - kFirstPollSpan));
        StartPoll();
    }
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void ChatBoard::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void ChatBoard::UpdateWindow() {
    // The grid is not cleared first, so a second call for the same answer would show its lines
    // twice.
    for (const ChatDataPtr& chat : m_ChatList) AppendLine(chat);
    ScheduleAutoScroll();
}

void ChatBoard::AppendLine(ChatDataPtr chat) {
    if (m_Grid == nullptr) return;
    // The index is the count before adding, so with five lines present the new one gets index 5.
    m_Grid->AddItem(std::make_shared<ItemCellData>(m_Grid->Count(), std::move(chat)));
}

void ChatBoard::ScheduleAutoScroll() {
    // With auto-scroll off, a countdown that is already running is left alone.
    if (isAutoScroll()) m_UpdateInvenLefeTime = kScrollDelay;
}

void ChatBoard::ClickDeleteExistChat() {
    // Empties the grid only; m_ChatList and m_LastMessageTime stay, so the time reached by polling
    // is not lost.
    if (m_Grid != nullptr) m_Grid->ClearItems();
    m_UpdateInvenLefeTime = kScrollDelay;
    if (m_UIScrollViewPanel != nullptr) {
        m_UIScrollViewPanel->gameObject().transform().localPosition = {0, 0, 0};
        m_UIScrollViewPanel->SetClipOffset({kClearedClipOffsetX, kClearedClipOffsetY});
    }
}

void ChatBoard::StepScroll(bool flashPanel) {
    m_UpdateInvenLefeTime -= runtime().time().deltaTime;
    // Acts in the frame that takes the countdown below zero: 0.03 left with frames of 0.02 gives
    // 0.01, then -0.01, and the bar is moved.
    if (m_UpdateInvenLefeTime >= 0) return;
    m_UpdateInvenLefeTime = kNoCountdown;
    if (flashPanel && m_UIScrollViewPanel != nullptr) {
        // Alpha ends at 1, but the step through 0.999 makes it a changed value even if it was 1
        // before.
        m_UIScrollViewPanel->SetAlpha(0.999f);
        m_UIScrollViewPanel->SetAlpha(1.f);
    }
    if (m_UIScrollView != nullptr && m_UIScrollView->verticalScrollBar() != nullptr)
        m_UIScrollView->verticalScrollBar()->SetValue(1.f);
}

std::optional<std::string> ChatBoard::TakeTypedText() {
    if (m_ChatInput == nullptr) return std::nullopt;
    std::string typed = m_ChatInput->value();
    if (typed.empty()) return std::nullopt;
    // Refused text stays in the input so that the player can correct it; only accepted text is
    // cleared below.
    if (CommonFuctions::isContainBadMent(typed) || !TypedText::IsSendable(typed)) {
        SocialRequest::PlainBox(NumberedMessage::Text(kBadWordNumber));
        return std::nullopt;
    }
    m_ChatInput->SetValue("");
    return typed;
}

bool ChatBoard::ReadPollAnswer(const std::string& body, ChatRecordReader::Owner owner, ChatRecordReader::Order order,
                               std::int64_t* sharedNewest, const char* command) {
    std::vector<ChatDataPtr> lines;
    std::string error;
    // A failed read returns before m_ChatList and m_LastMessageTime are touched. A read that
    // succeeds with an error text is logged and its lines are still used.
    if (!ChatRecordReader::Read(body, owner, order, lines, error)) {
        runtime().log().Warning(std::string("answer ") + command + " refused: " + error);
        return false;
    }
    if (!error.empty()) runtime().log().Warning(std::string("answer ") + command + ": " + error);
    m_ChatList = std::move(lines);
    for (const ChatDataPtr& chat : m_ChatList) {
        // Keeps the greatest time whatever the order of the lines: starting from 6, times 5, 9 and
        // 7 leave 9.
        if (chat->m_CreateTime <= m_LastMessageTime) continue;
        m_LastMessageTime = chat->m_CreateTime;
        // The ticker must never go back to an older line than it has seen.
        if (sharedNewest != nullptr && *sharedNewest < m_LastMessageTime) *sharedNewest = m_LastMessageTime;
    }
    return true;
}

void ChatBoard::QueueEmptyBox() { SocialRequest::PlainBox(""); }

bool ChatBoard::isAutoScroll() {
    ChatWindow* chat = Main::m_ChatWindow;
    // The toggle belongs to the chat window, so boards share one setting; without the window or
    // the toggle it counts as off.
    return chat != nullptr && chat->m_AutoScrollToggle != nullptr && chat->m_AutoScrollToggle->m_isEnable;
}

std::string ChatBoard::PlayerNickName() {
    return Main::m_UserData ? Main::m_UserData->m_UserInfo.m_NickName : std::string();
}

}  // namespace game
