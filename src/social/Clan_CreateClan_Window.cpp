#include "social/Clan_CreateClan_Window.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/TypedText.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "social/ClanData.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

void Clan_CreateClan_Window::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::PlainPanel(windowObject, "CreateClanPanel", kMainPanelId);
    W::Widget<widgets::TextInput>(*panel, "ClanNameInput", kClanNameInputId);
    W::Widget<widgets::Button>(*panel, "CreateClanBtn", kCreateButtonId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
}

void Clan_CreateClan_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    m_ClanNameInput = ids->FindInID<widgets::TextInput>(kClanNameInputId);
    ids->SetButtonEvent(kCreateButtonId, &gameObject(), "ClickCreateClanBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void Clan_CreateClan_Window::OpenWindow() {
    InitGUI();
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(true);
    m_isVisible = true;
}

void Clan_CreateClan_Window::CloseWindow() {
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(false);
    m_isVisible = false;
}

void Clan_CreateClan_Window::ClickCreateClanBtn() {
    const std::string name = m_ClanNameInput != nullptr ? m_ClanNameInput->value() : std::string();
    if (name.empty()) return;
    // The answer separators would cut the name into fields for every client
    // that lists the clan; they are refused like a bad word.
    if (CommonFuctions::isContainBadMent(name) || !TypedText::IsSendable(name)) {
        ClanWindowSupport::ShowNumbered(129);
        return;
    }
    StartTask(REQ_createclan(name));
}

engine::Task Clan_CreateClan_Window::REQ_createclan(std::string _ClanName) {
    return SocialRequest::Send("createclan", [name = std::move(_ClanName)](RequestDictionary& keys) {
        keys.Add("UserNickName", ClanWindowSupport::MyNickName());
        keys.Add("ClanName", name);
    });
}

std::string Clan_CreateClan_Window::RES_createclan(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        ClanWindowSupport::ShowNumbered(153);
    } else if (_Result == "1") {
        struct Created {
            std::int32_t clanIndex;
            std::int64_t gold;
        };
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<Created> created;
        for (AnswerRecord& record : records)
            if (record.Require(2)) created.push_back({record.Int(0), record.Long(1)});
        if (records.anyFailed() || ClanWindowSupport::MyClan() == nullptr) {
            return SocialRequest::Damaged(*this, "createclan", records.firstError());
        }
        for (const Created& clan : created) {
            ClanWindowSupport::MyClan()->m_ClanIndex = clan.clanIndex;
            ClanWindowSupport::ShowNumbered(154);
            if (Main::m_UserData->m_GoldController != nullptr) Main::m_UserData->m_GoldController->SetValue(clan.gold);
            CloseWindow();
            if (Main::m_Clan_MyClanInfo_Window != nullptr) Main::m_Clan_MyClanInfo_Window->OpenWindow();
        }
        if (ClanWindowSupport::MyClanIndex() != -1 && Main::m_Clan_MyClanInfo_Window != nullptr)
            Main::m_Clan_MyClanInfo_Window->StartTask(Main::m_Clan_MyClanInfo_Window->REQ_myclaninfo());
    }
    return _Result;
}

}  // namespace game
