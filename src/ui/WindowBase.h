#pragma once
// The window convention shared by every window and manager that shows UI:
//   m_InitGUI   InitGUI has run (InitGUI is delivered by name at start-up and
//               runs its body, OnInitGUI, only once);
//   m_MainPanel the window's animated main panel (windows that show a plain
//               object instead keep their own field and override Open/Close);
//   m_isVisible the window is open.  There is no window stack: which windows
//               are open is known only through these flags, which every
//               window registers with the hub's window events.
// OpenWindow refreshes (UpdateWindow), brings the panel in and sets m_isVisible;
// CloseWindow dismisses it at once and clears m_isVisible.  All four answer
// messages by name ("InitGUI", "OpenWindow", "CloseWindow", "UpdateWindow"), so
// a close button binds "CloseWindow".

#include "engine/Component.h"

namespace game {

class Vesk_MyPanelManager;

class WindowBase : public engine::Component {
public:
    WindowBase();
    ~WindowBase() override;

    // Runs OnInitGUI the first time only.
    void InitGUI();
    virtual void OpenWindow();
    virtual void CloseWindow();
    virtual void UpdateWindow() {}

    bool m_InitGUI = false;
    Vesk_MyPanelManager* m_MainPanel = nullptr;
    bool m_isVisible = false;

    GC_MESSAGES(engine::Component,
                engine::Method("InitGUI", &WindowBase::InitGUI),
                engine::Method("OpenWindow", &WindowBase::OpenWindow),
                engine::Method("CloseWindow", &WindowBase::CloseWindow),
                engine::Method("UpdateWindow", &WindowBase::UpdateWindow))

protected:
    // Finds the window's elements by id and binds its buttons.
    virtual void OnInitGUI() {}
};

}  // namespace game
