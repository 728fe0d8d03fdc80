#pragma once
// The clan list tab: the clans the server offers (recently active ones only),
// a search by clan name, and the join request of a player without a clan.
// It owns "getclanlist", "searchclanlist" and "addwantclanmember".

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "social/ClanData.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class Clan_ClanList_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 5700;
    static constexpr int kSearchInputId = 5701;
    static constexpr int kSearchButtonId = 5702;
    // The bad-word message: a search text with an answer separator is refused with it.
    static constexpr int kUnsendableTextNumber = 129;
    static constexpr int kScrollViewId = 5703;
    static constexpr int kGridId = 5704;
    static constexpr int kRowTemplateId = 5799;

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    widgets::TextInput* m_SearchClanNameInput = nullptr;
    PooledRowList m_Rows;
    std::vector<ClanData> m_ClanList;  // server order; the position is the rank shown

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;

    void ClickSearchClanBtn();

    engine::Task REQ_getclanlist();
    engine::Task REQ_searchclanlist(std::string _ClanName);
    engine::Task REQ_addwantclanmember(int _ClanIndex);
    SendGuard m_SendGuard;  // the intents under way: the list, a search (with its text), a join (with its clan)

    std::string RES_getclanlist(const std::string& _Result, const std::string& _text);
    std::string RES_searchclanlist(const std::string& _Result, const std::string& _text);
    std::string RES_addwantclanmember(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickSearchClanBtn", &Clan_ClanList_Window::ClickSearchClanBtn),
                engine::Method("REQ_getclanlist", &Clan_ClanList_Window::REQ_getclanlist))

protected:
    void OnInitGUI() override;
};

}  // namespace game
