#pragma once
// Tab 2 of the union screen: the unions the server offers ("getunionlist") or
// those matching a typed name ("searchunionlist"), without unions whose
// master was not seen for more than a day, and the join request of a clan
// master ("addwantunionmember").

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"
#include "union/UnionData.h"

namespace widgets {
class TextInput;
}

namespace game {

class UnionListSlot;

class Union_UnionList_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 15700;
    static constexpr int kSearchInputId = 15701;
    static constexpr int kSearchButtonId = 15702;
    // The box of a search name that cannot be sent.
    static constexpr int kUnsendableTextNumber = 129;
    static constexpr int kScrollViewId = 15703;
    static constexpr int kGridId = 15704;
    static constexpr int kRowTemplateId = 15799;

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    widgets::TextInput* m_SearchUnionNameInput = nullptr;
    PooledRowList m_Rows;
    std::vector<UnionData> m_UnionList;  // server order after the one-day filter; the position is the rank

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;

    void ClickSearchUnionBtn();
    void ClearList();
    UnionListSlot* GetEmptySlot();

    engine::Task REQ_getunionlist();
    engine::Task REQ_searchunionlist(std::string _UnionName);
    engine::Task REQ_addwantunionmember(int _WantUnionIndex);

    std::string RES_getunionlist(const std::string& _Result, const std::string& _text);
    std::string RES_searchunionlist(const std::string& _Result, const std::string& _text);
    std::string RES_addwantunionmember(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickSearchUnionBtn", &Union_UnionList_Window::ClickSearchUnionBtn),
                engine::Method("REQ_getunionlist", &Union_UnionList_Window::REQ_getunionlist))

protected:
    void OnInitGUI() override;

private:
    std::string ApplyUnionListAnswer(const char* command, const std::string& _Result, const std::string& _text);

    // The list fetch, each searched name and each union's join request are
    // intents of their own: a search tapped while the list is on its way, or a
    // join to a second union, is sent after the request in flight.
    SendGuard m_SendGuard;
};

}  // namespace game
