#pragma once
// The result page of a conquest war battle: how far the player's side has
// beaten the site boss (gauge, percentage, HP left of full), the player's share
// of the boss's full HP and the damage dealt.  Its back button returns to the
// lobby with the war's map and the site window of the last site open again;
// the union azit battle's page also has a view button that only closes it.
// The three wars' pages (clan azit, union azit, union raid) are this page with
// their ids.  No step of the game opens any of them: each war's site window
// keeps a result record that nothing fills.

#include <cstdint>

#include "raids/ConquestWarConfig.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class ConquestResultWindow : public WindowBase {
public:
    // The page's layout by its panel id (the clan azit's at 6500, the union wars' 10,000 up).
    struct Ids {
        int panel;
        int Share() const { return panel + 2; }
        int Damage() const { return panel + 3; }
        int BackButton() const { return panel + 11; }
        // The union azit page's view button, beside the back button.
        int ViewButton() const { return panel + 12; }
        int Gauge() const { return panel + 20; }
        int Percent() const { return panel + 21; }
        int HP() const { return panel + 22; }
    };

    ConquestResultWindow(const ConquestWarConfig& war, Ids ids, bool hasViewButton)
        : m_War(war), m_Ids(ids), m_HasViewButton(hasViewButton) {}

    static void Build(engine::SceneObject& windowObject, Ids ids, bool hasViewButton);

    // Brings the page in showing the boss HP left of full and the player's damage.
    void ShowResult(std::int64_t leftHP, std::int64_t maxHP, std::int64_t attackPoint);
    void GoBack();
    void GoView() { CloseWindow(); }

    widgets::Label* m_MyShareLabel = nullptr;
    widgets::Label* m_MyDamageLabel = nullptr;
    widgets::Slider* m_ConquerGauge = nullptr;
    widgets::Label* m_ConquerPercentLabel = nullptr;
    widgets::Label* m_LeftHPLabel = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("GoBack", &ConquestResultWindow::GoBack),
                engine::Method("GoView", &ConquestResultWindow::GoView))

protected:
    void OnInitGUI() override;

private:
    const ConquestWarConfig& m_War;
    Ids m_Ids;
    bool m_HasViewButton;
};

// One war's page: its record type, war, panel id and whether it has the view button.
template <class Info, const ConquestWarConfig& (*War)(), int Panel, bool HasViewButton>
class ConquestResultPage : public ConquestResultWindow {
public:
    static constexpr Ids kIds{Panel};

    ConquestResultPage() : ConquestResultWindow(War(), kIds, HasViewButton) {}
    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, kIds, HasViewButton); }

    using WindowBase::OpenWindow;
    void OpenWindow(const Info& info) { ShowResult(info.iLeftHP, info.iMaxHP, info.iAttackPoint); }
};

}  // namespace game
