#include "union/Union_CreateUnion_Window.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "social/ClanData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "ui/CommonFuctions.h"
#include "union/Union_MyUnionInfo_Window.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

void Union_CreateUnion_Window::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::PlainPanel(windowObject, "CreateUnionPanel", kMainPanelId);
    W::Widget<widgets::TextInput>(*panel, "UnionNameInput", kUnionNameInputId);
    W::Widget<widgets::Button>(*panel, "CreateUnionBtn", kCreateButtonId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
}

void Union_CreateUnion_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    m_UnionNameInput = ids->FindInID<widgets::TextInput>(kUnionNameInputId);
    ids->SetButtonEvent(kCreateButtonId, &gameObject(), "ClickCreateUnionBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void Union_CreateUnion_Window::OpenWindow() {
    InitGUI();
    ClanRowParts::SetShown(m_MainPanelObject, true);
    m_isVisible = true;
}

void Union_CreateUnion_Window::CloseWindow() {
    ClanRowParts::SetShown(m_MainPanelObject, false);
    m_isVisible = false;
}

void Union_CreateUnion_Window::ClickCreateUnionBtn() {
    const std::string name = m_UnionNameInput != nullptr ? m_UnionNameInput->value() : std::string();
    if (name.empty()) return;
    // The answer separators would cut the name into fields for every client
    // that lists the union; they are refused like a bad word.
    if (CommonFuctions::isContainBadMent(name) || !TypedText::IsSendable(name)) {
        ClanWindowSupport::ShowNumbered(129);
        return;
    }
    StartTask(REQ_createunion(name));
}

engine::Task Union_CreateUnion_Window::REQ_createunion(std::string _UnionName) {
    SendGuard::Hold hold = m_CreateGuard.TryHold();
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("createunion", [name = std::move(_UnionName)](RequestDictionary& keys) {
        keys.Add("UserNickName", ClanWindowSupport::MyNickName());
        keys.Add("UnionName", name);
    });
    co_await std::move(send);
}

std::string Union_CreateUnion_Window::RES_createunion(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        struct Created {
            std::int32_t unionIndex;
            std::int64_t gold;
        };
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<Created> created;
        for (AnswerRecord& record : records)
            if (record.Require(2)) created.push_back({record.Int(0), record.Long(1)});
        UserData* user = Main::m_UserData;
        if (records.anyFailed() || user == nullptr) {
            runtime().log().Warning("createunion: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        Union_MyUnionInfo_Window* tab = Main::m_Union_MyUnionInfo_Window;
        for (const Created& made : created) {
            user->m_MyClanData.m_UnionIndex = made.unionIndex;
            user->m_MyUnionData.m_UnionIndex = made.unionIndex;
            ClanWindowSupport::ShowNumbered(154);
            if (user->m_GoldController != nullptr) user->m_GoldController->SetValue(made.gold);
            CloseWindow();
            if (tab != nullptr) tab->OpenWindow();
        }
        if (user->m_MyClanData.m_UnionIndex != -1 && tab != nullptr) tab->StartTask(tab->REQ_myunioninfo());
    }
    return _Result;
}

}  // namespace game
