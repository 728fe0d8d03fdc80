#pragma once
// The language choice window: Korean (8101), English (8102), Japanese (8103)
// and OK (8104) on a plain panel (8100) that is shown and hidden directly.  A
// language button sets the player's language at once; OK closes the window
// and, while the options window is open, tells the server the choice with
// "changelanguage".  The answer carries nothing to apply; a refusal shows
// "fail" and the local choice stays until the next login answer.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "widgets/ObjectRef.h"

namespace game {

class SelectLanguage : public engine::Component {
public:
    static constexpr int kPanelId = 8100;
    static constexpr int kKorButtonId = 8101;
    static constexpr int kEngButtonId = 8102;
    static constexpr int kJapButtonId = 8103;
    static constexpr int kOKButtonId = 8104;
    static constexpr int kNoLanguage = -1;

    bool m_InitGUI = false;
    widgets::ObjectRef m_MainPanel;
    bool m_isOK = false;  // the player confirmed; never cleared

    void InitGUI();
    void OpenWindow();
    void CloseWindow();
    void ClickKor();
    void ClickEng();
    void ClickJap();
    void ClickOK();
    // Ends one frame after the player confirmed.
    engine::Task courtnSelectLanguage();

    std::string RES_ChangeLanguage(const std::string& _Result, const std::string& _text);

    // Builds the window's widgets under its object: the panel (8100, hidden)
    // with the three language buttons and OK (8101 to 8104).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(engine::Component,
                engine::Method("InitGUI", &SelectLanguage::InitGUI),
                engine::Method("OpenWindow", &SelectLanguage::OpenWindow),
                engine::Method("CloseWindow", &SelectLanguage::CloseWindow),
                engine::Method("ClickKor", &SelectLanguage::ClickKor),
                engine::Method("ClickEng", &SelectLanguage::ClickEng),
                engine::Method("ClickJap", &SelectLanguage::ClickJap),
                engine::Method("ClickOK", &SelectLanguage::ClickOK))

private:
    void SetLanguage(int index);
};

}  // namespace game
