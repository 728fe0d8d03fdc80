/*
 * Fits the shared creation popup to unions through a table of ids, texts and callbacks, which
 * store the new index, find the my-union tab and have it fetched anew.
 */
#include "union/Union_CreateUnion_Window.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "union/Union_MyUnionInfo_Window.h"

namespace game {

namespace {

// Both copies are written together, since the union screen's tabs go by the clan's link and the
// my-union tab by the record.
void StoreUnionIndex(std::int32_t index) {
    UserData* user = Main::m_UserData;
    if (user == nullptr) return;
    user->m_MyClanData.m_UnionIndex = index;
    user->m_MyUnionData.m_UnionIndex = index;
}

WindowBase* MyUnionTab() { return Main::m_Union_MyUnionInfo_Window; }

bool InUnion() { return Main::m_UserData != nullptr && Main::m_UserData->m_MyClanData.m_UnionIndex != -1; }

// The task is started on the tab that owns the request, not on the popup.
void RefreshMyUnion() {
    if (Union_MyUnionInfo_Window* tab = Main::m_Union_MyUnionInfo_Window) tab->StartTask(tab->REQ_myunioninfo());
}

}  // namespace

const GroupCreateWindow::Config& Union_CreateUnion_Window::PopupConfig() {
    static const Config config{kMainPanelId, "Union",   "ClickCreateUnionBtn", "createunion", "UnionName", 0,
                               &StoreUnionIndex, &MyUnionTab, &InUnion, &RefreshMyUnion};
    return config;
}

}  // namespace game
