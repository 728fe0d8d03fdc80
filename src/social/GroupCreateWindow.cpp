/*
 * Takes a typed group name, sends it as a create command and applies the answer to the player's
 * data. Texts, ids, command and callbacks come from a Config, so the same steps serve either kind
 * of group. Control runs from ClickCreate, which checks the name, to SendCreate, and returns
 * through HandleCreateAnswer, which reads the whole answer before it changes anything.
 */
#include "social/GroupCreateWindow.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/PlayerCurrency.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

// The ids count up from the panel's: a panelId of 100 gives 101 for the input, 102 for the create
// button and 103 for the close button. OnInitGUI relies on the same offsets, so change both
// together. With the group "Clan" the names become CreateClanPanel, ClanNameInput and
// CreateClanBtn.
void GroupCreateWindow::Build(engine::SceneObject& windowObject, const Config& config) {
    using W = WindowWidgets;
    engine::SceneObject* panel =
        W::PlainPanel(windowObject, text::Format("Create{0}Panel", config.group).c_str(), config.panelId);
    W::Widget<widgets::TextInput>(*panel, text::Format("{0}NameInput", config.group).c_str(), config.panelId + 1);
    W::Widget<widgets::Button>(*panel, text::Format("Create{0}Btn", config.group).c_str(), config.panelId + 2);
    W::Widget<widgets::Button>(*panel, "CloseBtn", config.panelId + 3);
}

void GroupCreateWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(m_Config.panelId);
    m_NameInput = ids->FindInID<widgets::TextInput>(m_Config.panelId + 1);
    ids->SetButtonEvent(m_Config.panelId + 2, &gameObject(), m_Config.createHandler);
    ids->SetButtonEvent(m_Config.panelId + 3, &gameObject(), "CloseWindow");
}

void GroupCreateWindow::OpenWindow() {
    InitGUI();
    ClanRowParts::SetShown(m_MainPanelObject, true);
    m_isVisible = true;
}

void GroupCreateWindow::CloseWindow() {
    ClanRowParts::SetShown(m_MainPanelObject, false);
    m_isVisible = false;
}

void GroupCreateWindow::ClickCreate() {
    // A missing input counts as an empty name, and the press does nothing.
    const std::string name = m_NameInput != nullptr ? m_NameInput->value() : std::string();
    if (name.empty()) return;
    // The answer separators would cut the name into fields for every client
    // that lists the group; they are refused like a bad word.
    if (CommonFuctions::isContainBadMent(name) || !TypedText::IsSendable(name)) {
        ClanWindowSupport::ShowNumbered(129);
        return;
    }
    StartTask(SendCreate(name));
}

engine::Task GroupCreateWindow::SendCreate(std::string name) {
    // Copied to a local so that the lambda holds the key and the name, not the window.
    const char* nameKey = m_Config.nameKey;
    // Must stay ahead of the request, whose lambda takes the name by move.
    std::string intent = SendGuard::Intent(m_Config.command, name);
    return m_SendGuard.Guard(
        std::move(intent),
        SocialRequest::Send(m_Config.command, [nameKey, typed = std::move(name)](RequestDictionary& keys) {
            keys.Add("UserNickName", ClanWindowSupport::MyNickName());
            keys.Add(nameKey, typed);
        }));
}

// A "4" is reported only when the config has a message number for it; otherwise it is returned
// without a message, like any unknown result.
std::string GroupCreateWindow::HandleCreateAnswer(const std::string& result, const std::string& body) {
    if (result == "0") {
        SocialRequest::PlainBox("");
    } else if (result == "4" && m_Config.nameTakenNumber != 0) {
        ClanWindowSupport::ShowNumbered(m_Config.nameTakenNumber);
    } else if (result == "1") {
        struct Created {
            std::int32_t index;
            std::int64_t gold;
        };
        AnswerRecords records = AnswerRecords::Parse(body);
        // Records are collected first and applied afterwards, so one damaged record refuses the
        // whole answer, and no index or gold from its neighbours is kept.
        std::vector<Created> created;
        for (AnswerRecord& record : records)
            if (record.Require(2)) created.push_back({record.Int(0), record.Long(1)});
        // Missing user data is refused in the same way, as there would be no player record to
        // store the index in.
        if (records.anyFailed() || Main::m_UserData == nullptr)
            return SocialRequest::Damaged(*this, m_Config.command, records.firstError());
        for (const Created& made : created) {
            // Stored before the tab opens and before inGroup() is asked below, so both meet the
            // new group.
            m_Config.storeIndex(made.index);
            ClanWindowSupport::ShowNumbered(154);
            PlayerCurrency::SetGold(made.gold);
            CloseWindow();
            if (WindowBase* tab = m_Config.tab()) tab->OpenWindow();
        }
        // Outside the loop, so the tab is refreshed once however many records came.
        if (m_Config.inGroup()) m_Config.refreshTab();
    }
    return result;
}

}  // namespace game
