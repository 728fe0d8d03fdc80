/*
 * Stores the player's language choice in Main's user data and lets other code wait for the
 * confirmation. BuildWidgets creates the panel and buttons, InitGUI finds them by the same ids and
 * ties each button to a handler, and the handlers then do the work. ClickOK raises m_isOK, which
 * courtnSelectLanguage polls.
 */
#include "core/SelectLanguage.h"

#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"

namespace game {

engine::SceneObject* SelectLanguage::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "SelectLanguagePanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "KorBtn", kKorButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "EngBtn", kEngButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "JapBtn", kJapButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "OKBtn", kOKButtonId);
    return panel;
}

void SelectLanguage::InitGUI() {
    // The flag is set before the lookup, so binding is tried once. Without the ID manager
    // m_MainPanel stays unbound, and OpenWindow and CloseWindow then do nothing.
    if (m_InitGUI) return;
    m_InitGUI = true;
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindObjectInID(kPanelId);
    // Handlers are given by name, so each string has to match a method name listed in the header's
    // GC_MESSAGES.
    ids->SetButtonEvent(kKorButtonId, &gameObject(), "ClickKor");
    ids->SetButtonEvent(kEngButtonId, &gameObject(), "ClickEng");
    ids->SetButtonEvent(kJapButtonId, &gameObject(), "ClickJap");
    ids->SetButtonEvent(kOKButtonId, &gameObject(), "ClickOK");
}

void SelectLanguage::OpenWindow() {
    if (engine::SceneObject* panel = m_MainPanel.get()) panel->SetActive(true);
}

void SelectLanguage::CloseWindow() {
    if (engine::SceneObject* panel = m_MainPanel.get()) panel->SetActive(false);
}

void SelectLanguage::SetLanguage(int index) {
    if (Main::m_UserData) Main::m_UserData->m_SelectedLanguageIndex = index;
}

void SelectLanguage::ClickKor() { SetLanguage(0); }
void SelectLanguage::ClickEng() { SetLanguage(1); }
void SelectLanguage::ClickJap() { SetLanguage(2); }

void SelectLanguage::ClickOK() {
    // OK has no effect until a language is set: with index -1 the window stays open and m_isOK
    // stays false, while after ClickEng the index is 1 and the confirmation goes through.
    if (Main::m_UserData == nullptr || Main::m_UserData->m_SelectedLanguageIndex == kNoLanguage) return;
    m_isOK = true;
    CloseWindow();
    const OptionWindow* options = Main::m_OptionWindow;
    if (options && options->m_isVisible && Main::m_PHPServerLayer)
        StartTask(Main::m_PHPServerLayer->co_REQ_ChangeLanguage());
}

engine::Task SelectLanguage::courtnSelectLanguage() {
    while (!m_isOK) co_await engine::Wait(0.1f);
    co_await engine::NextFrame();
}

std::string SelectLanguage::RES_ChangeLanguage(const std::string& _Result, const std::string&) {
    if (_Result == "0") MessageBoxManager::QueuePlain("fail");
    return _Result;
}

}  // namespace game
