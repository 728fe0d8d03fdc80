#pragma once
// The tips window: a pop-up with a title and the numbered rules of a feature.
// The nine small help buttons of the feature windows are bound here, since UI
// ids are global: three open the pop-up (the azit one also replays the azit
// tutorial talk), the others replay their feature's first-time tutorial talk
// through the options window, even when it was shown before.
//
// UI ids: 1600 the animated panel, 1601 the title, 1602 the rules, 1603 the
// close button; 1610 to 1618 the help buttons of the feature windows.

#include <string>

#include "ui/TipType.h"
#include "ui/TutorialType.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
}

namespace game {

class TipWindow : public WindowBase {
public:
    static constexpr int kPanelId = 1600;
    static constexpr int kTitleLabelId = 1601;
    static constexpr int kTipLabelId = 1602;
    static constexpr int kCloseButtonId = 1603;
    static constexpr int kPvpTipButtonId = 1610;
    static constexpr int kLogbridgeTipButtonId = 1611;
    static constexpr int kRaidTipButtonId = 1612;
    static constexpr int kAzitTipButtonId = 1613;
    static constexpr int kInnTipButtonId = 1614;
    static constexpr int kPWChestTipButtonId = 1615;
    static constexpr int kFarmTipButtonId = 1616;
    static constexpr int kEquipTipButtonId = 1617;
    static constexpr int kStageListTipButtonId = 1618;

    struct TipText {
        const char* title;
        const char* text;
    };

    widgets::Label* m_TitleLabel = nullptr;
    widgets::Label* m_TipLabel = nullptr;

    // The title and rules of a tip; both empty for a value outside the table.
    static TipText GetTipText(TipType type);

    // Shows the tip's title and rules and brings the panel in.
    void OpenWindow(TipType type);
    using WindowBase::OpenWindow;

    void OpenPvpTipWindow();
    void OpenLogbridgeTipWindow();
    void OpenRaidTipWindow();
    void OpenAzitTipWindow();
    void OpenInnTipWindow();
    void OpenPWChestTipWindow();
    void OpenFarmTipWindow();
    void OpenEquipTipWindow();
    void OpenStageListTipWindow();

    // Builds the pop-up under the parent: the panel (1600, hidden) with the
    // title (1601), the rules (1602) and the close button (1603).  Returns the panel.
    static engine::SceneObject* BuildWidgets(engine::SceneObject& parent);
    // Builds the nine help buttons (1610 to 1618) under the parent; the scene
    // places them in their feature windows.
    static void BuildTipButtons(engine::SceneObject& parent);

    GC_MESSAGES(WindowBase,
                engine::Method("OpenPvpTipWindow", &TipWindow::OpenPvpTipWindow),
                engine::Method("OpenLogbridgeTipWindow", &TipWindow::OpenLogbridgeTipWindow),
                engine::Method("OpenRaidTipWindow", &TipWindow::OpenRaidTipWindow),
                engine::Method("OpenAzitTipWindow", &TipWindow::OpenAzitTipWindow),
                engine::Method("OpenInnTipWindow", &TipWindow::OpenInnTipWindow),
                engine::Method("OpenPWChestTipWindow", &TipWindow::OpenPWChestTipWindow),
                engine::Method("OpenFarmTipWindow", &TipWindow::OpenFarmTipWindow),
                engine::Method("OpenEquipTipWindow", &TipWindow::OpenEquipTipWindow),
                engine::Method("OpenStageListTipWindow", &TipWindow::OpenStageListTipWindow))

protected:
    void OnInitGUI() override;

private:
    // The options window's tutorial talk of the type, shown even when it was shown before.
    static void ReplayTutorialTalk(TutorialType type);
};

}  // namespace game
