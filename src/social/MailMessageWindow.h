#pragma once
// The text mail reader (Main::m_MailMessageWindow): sender, message and the
// jewels given; its delete button claims the mail like a reward mail.  A plain
// object shown and hidden at once.

#include "social/MailBoxData.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class MailMessageWindow : public WindowBase {
public:
    static constexpr int kPanelId = 3250;
    static constexpr int kSenderLabelId = 3251;
    static constexpr int kMessageLabelId = 3252;
    static constexpr int kJewelLabelId = 3253;
    static constexpr int kDeleteButtonId = 3254;
    static constexpr int kCloseButtonId = 3255;

    static void BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow(MailBoxDataPtr _Data);
    void CloseWindow() override;
    void ClickDeleteBtn();

    engine::SceneObject* m_MainPanelObject = nullptr;
    widgets::Label* m_SenderNameLabel = nullptr;
    widgets::Label* m_MessageLabel = nullptr;
    widgets::Label* m_PresentJewelCntLabel = nullptr;
    MailBoxDataPtr m_pMailBoxData;

    GC_MESSAGES(WindowBase, engine::Method("ClickDeleteBtn", &MailMessageWindow::ClickDeleteBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
