#include "social/ClanChatLine.h"

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/TypedText.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "social/ItemCellData.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_ID.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"

namespace game {

void ClanChatLine::UpdateData(widgets::CellData* data) {
    auto* cell = dynamic_cast<ItemCellData*>(data);
    if (cell == nullptr) return;
    SetData(cell->m_pClanChatData);
}

void ClanChatLine::SetData(ChatDataPtr chat) {
    m_pClanChatData = std::move(chat);
    // The line comes as another client composed it: shown with its board
    // tag and everything players typed inert.
    if (m_MessageLabel != nullptr)
        m_MessageLabel->SetText(m_pClanChatData ? TypedText::EscapeChatLine(m_pClanChatData->m_Message) : std::string());
}

void ClanChatLine::ClickBanBtn() {
    // Notice lines cannot be reported; clan and union lines carry no sender id,
    // so their ban button does nothing either.
    if (!m_pClanChatData || m_pClanChatData->m_UserID == ChatData::kNoticeUserID ||
        m_pClanChatData->m_UserID.empty())
        return;
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr) return;
    box->m_BanChatUserID = m_pClanChatData->m_UserID;
    // The confirmation quotes the line as the board shows it: the sender's
    // name and text read as typed.
    box->Add_Message(GameMessageType::BanChat, text::Format(NumberedMessage::Text(kBanChatNumber),
                                                            TypedText::EscapeChatLine(m_pClanChatData->m_Message)));
}

void ClanChatLine::BuildLine(engine::SceneObject& object) {
    auto* line = object.AddComponent<ClanChatLine>();
    line->m_MessageLabel = object.CreateChild("MessageLabel")->AddComponent<widgets::Label>();
    engine::SceneObject* ban = object.CreateChild("BanBtn");
    ban->AddComponent<widgets::Button>();
    ban->AddComponent<widgets::ClickMessageSender>(&object, "ClickBanBtn");
}

engine::SceneObject* ClanChatLine::BuildTemplate(engine::SceneObject& parent, int uiId) {
    engine::Resources& resources = parent.runtime().resources();
    if (!resources.Exists(kPrefabName)) resources.RegisterPrefab(kPrefabName, &ClanChatLine::BuildLine);
    engine::SceneObject* line = resources.Instantiate(kPrefabName, &parent);
    // The id goes on this line only: copies are built by the prefab alone.
    if (line != nullptr) line->AddComponent<Vesk_ID>(uiId);
    return line;
}

}  // namespace game
