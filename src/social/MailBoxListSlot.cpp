/*
 * Builds the mail row's prefab, fills a row from one mail and routes its button. SetData keeps a
 * shared pointer to the mail and redraws; the look of a known mail type comes from a fixed table.
 * A click goes by the kind of mail: a text mail opens the reader, another is handed to the mail
 * box window to be claimed.
 */
#include "social/MailBoxListSlot.h"

#include <string_view>

#include "core/Main.h"
#include "core/TypedText.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "social/MailBoxData.h"
#include "social/MailBoxWindow.h"
#include "social/MailMessageWindow.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

// How one mail type is drawn; `type` is compared with the mail's type text exactly, including
// case.
struct MailTypeLook {
    std::string_view type;
    const char* typeIcon;
    const char* message;  // "{0}" takes the auxiliary number
    const char* rewardIcon;
};

// A "RaidReward" mail with m_TempValue 3 reads "3번째 레이드 보상"; messages without "{0}" leave the
// number unused. A new mail type needs its row here to get its icons and message.
constexpr MailTypeLook kLooks[] = {
    {"RaidReward", "ui_mail_icon5", "{0}번째 레이드 보상", "loby_icon_medal"},
    {"RaidLastHitReward", "ui_mail_icon5", "{0}번째 레이드 막타 보상", "loby_icon_medal"},
    {"DayRaidTicket", "ui_mail_icon1", "{0} 출석 보상 티켓", "RaidTicket_icon_ruby"},
    {"RandomRaidReward", "ui_mail_icon1", "{0} 랜덤 레이드 보상", "item_108"},
    {"PasswordChestReward", "ui_mail_icon2", "{0} 비번상자 보상", "loby_icon_coin"},
    {"LosePvP", "ui_mail_icon3", "너의 자리는 내가 뺏어간다. 이거나 먹어라", "loby_icon_coin"},
    {"WinPvP", "ui_mail_icon4", "내가 졌소...", "loby_icon_coin"},
    {"AzitReward", "ui_mail_icon5", "길드 점령전 보상", "loby_icon_coin"},
    {"AdsReward", "ui_mail_icon1", "광고보상", "loby_icon_ruby"},
    {"RecomFriend", "ui_mail_icon1", "친구추천보상", "loby_icon_ruby"},
    {"InfinityDungeonReward", "ui_mail_icon1", "무한던전보상", "loby_icon_ruby"},
    {"Mail", "ui_mail_icon1", "메세지가 도착하였습니다.", "loby_icon_ruby"},
};

// Null when the child or its component is missing, which is why UpdateWindow tests each pointer
// before use.
template <class T>
T* ChildWidget(engine::SceneObject& row, const char* name) {
    engine::SceneObject* object = row.Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void MailBoxListSlot::RegisterPrefab(engine::Resources& resources) {
    // Makes repeated calls harmless: the prefab is registered once.
    if (resources.Exists(kRowPrefab)) return;
    resources.RegisterPrefab(kRowPrefab, [](engine::SceneObject& row) {
        row.CreateChild("MailTypeIcon")->AddComponent<widgets::Sprite>();
        row.CreateChild("RewardIcon")->AddComponent<widgets::Sprite>();
        for (const char* name : {"Sender", "Message", "SendTime", "RewardCnt"})
            row.CreateChild(name)->AddComponent<widgets::Label>();
        engine::SceneObject* button = row.CreateChild("GetRewardBtn");
        button->AddComponent<widgets::Button>();
        // The click reaches the row by method name, so this text must match the one listed in
        // GC_MESSAGES.
        button->AddComponent<widgets::ClickMessageSender>(&row, "ClickGetRewardBtn");
        // Added after the children, because Awake looks them up by name.
        row.AddComponent<MailBoxListSlot>();
    });
}

// The names must stay equal to those RegisterPrefab gives the children.
void MailBoxListSlot::Awake() {
    engine::SceneObject& row = gameObject();
    m_MailTypeSprite = ChildWidget<widgets::Sprite>(row, "MailTypeIcon");
    m_RewardTypeSprite = ChildWidget<widgets::Sprite>(row, "RewardIcon");
    m_SenderLabel = ChildWidget<widgets::Label>(row, "Sender");
    m_MessageLabel = ChildWidget<widgets::Label>(row, "Message");
    m_SendTimeLabel = ChildWidget<widgets::Label>(row, "SendTime");
    m_RewardCntLabel = ChildWidget<widgets::Label>(row, "RewardCnt");
}

void MailBoxListSlot::SetData(MailBoxDataPtr _Data) {
    m_pMailBoxData = std::move(_Data);
    UpdateWindow();
}

void MailBoxListSlot::UpdateWindow() {
    const MailBoxData* mail = m_pMailBoxData.get();
    if (mail == nullptr) return;
    for (const MailTypeLook& look : kLooks) {
        if (look.type != mail->m_MailType) continue;
        if (m_MailTypeSprite != nullptr) m_MailTypeSprite->SetSpriteName(look.typeIcon);
        if (m_MessageLabel != nullptr) m_MessageLabel->SetText(text::Format(look.message, mail->m_TempValue));
        if (m_RewardTypeSprite != nullptr) m_RewardTypeSprite->SetSpriteName(look.rewardIcon);
        break;
    }
    // Runs after the sprite names are set, since the size is taken from the sprite then in use.
    if (m_RewardTypeSprite != nullptr) m_RewardTypeSprite->MakePixelPerfect();
    if (m_MailTypeSprite != nullptr) m_MailTypeSprite->MakePixelPerfect();
    // The sender "Admin" is replaced by a fixed caption; other senders are shown as text, with
    // their markup escaped.
    if (m_SenderLabel != nullptr)
        m_SenderLabel->SetText(mail->m_From == "Admin" ? std::string("왕국 서신") : TypedText::EscapeMarkup(mail->m_From));
    // The time is passed as an argument, not as the pattern, so braces in it are not read as
    // placeholders.
    if (m_SendTimeLabel != nullptr) m_SendTimeLabel->SetText(text::Format("{0}", mail->m_SendTime));
    if (m_RewardCntLabel != nullptr) m_RewardCntLabel->SetText(text::Format("{0:N0}", mail->m_Value));
}

void MailBoxListSlot::ClickGetRewardBtn() {
    if (m_pMailBoxData == nullptr) return;
    if (m_pMailBoxData->isTextMail()) {
        // Hands over the shared pointer, so the reader can keep the mail after the list drops it.
        if (Main::m_MailMessageWindow != nullptr) Main::m_MailMessageWindow->OpenWindow(m_pMailBoxData);
    } else if (Main::m_MailBoxWindow != nullptr) {
        Main::m_MailBoxWindow->ClickGetRewardBtn(*m_pMailBoxData);
    }
}

}  // namespace game
