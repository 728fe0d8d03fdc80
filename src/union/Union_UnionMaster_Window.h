#pragma once
// Tab 3 of the union screen, for the union master: the clans that asked to
// join ("getunionwantjoinlist"), accepted from their rows ("addunionmember")
// or rejected all at once ("removewantunionmemberall").

#include <string>

#include "engine/Task.h"
#include "union/UnionClanListTab.h"

namespace game {

class Union_UnionMaster_Window : public UnionClanListTab {
public:
    static constexpr Ids kIds{16200, 16210, 16211, 16299};
    static constexpr int kOwnerID = 16200;
    static constexpr int kRemoveAllButtonId = 16202;

    Union_UnionMaster_Window() : UnionClanListTab(kIds, kOwnerID) {}

    void OpenWindow() override;
    void ClickRemoveAll();

    engine::Task REQ_getunionwantjoinlist();
    // The row's accept button (no confirmation).
    engine::Task REQ_addunionmember(int _AddMemberID);
    // Rejects one request; nothing in the client starts it.
    engine::Task REQ_removewantunionmember(std::string _RemoveWantMemberID);
    engine::Task REQ_removewantunionmemberall();

    std::string RES_getunionwantjoinlist(const std::string& _Result, const std::string& _text);
    std::string RES_addunionmember(const std::string& _Result, const std::string& _text);
    std::string RES_removewantunionmember(const std::string& _Result, const std::string& _text);
    std::string RES_removewantunionmemberall(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(UnionClanListTab, engine::Method("ClickRemoveAll", &Union_UnionMaster_Window::ClickRemoveAll))

protected:
    void OnInitGUI() override;
};

}  // namespace game
