#pragma once
// The hero card popup: the one window every feature opens to show one hero
// record (after a summon, a growth answer, an award, from list slots).  It can
// show a burst effect and the story page, closes itself three seconds after a
// stage-result award, and makes the shown hero the profile's representative
// hero ("setmasterchar").

#include <memory>
#include <string>

#include "core/SendGuard.h"
#include "data/CharInvenData.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
}

namespace game {

class CharCardInfoSlot;

class CharCardWindow : public WindowBase {
public:
    static constexpr int kPanelId = 9400;
    static constexpr int kInfoSlotId = 9401;
    static constexpr int kCardButtonId = 9402;
    static constexpr int kEnchantButtonId = 9403;
    static constexpr int kBitEffectId = 9405;
    static constexpr int kMasterCharButtonId = 9406;
    static constexpr float kResultCloseSeconds = 3.0f;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    CharCardInfoSlot* m_CharCardInfoSlot = nullptr;
    std::shared_ptr<CharInvenData> m_pCurCharInvenData;
    engine::SceneObject* m_BitEffectRoot = nullptr;
    bool m_ResultOpen = false;
    float fCloseTime = kResultCloseSeconds;
    widgets::Button* m_MasterCharBtn = nullptr;
    // The result window the card gives way to when it closes after an award.
    WindowBase* m_ResultWindow = nullptr;

    void OpenWindow(std::shared_ptr<CharInvenData> hero, bool showBitEffect, bool showStory);
    // The card of a hero a run awarded: it closes by itself after 3 s (or when
    // tapped) and the result window opens in its place.
    void OpenForResult(std::shared_ptr<CharInvenData> hero, WindowBase& resultWindow);
    void CloseWindow() override;
    void Update() override;

    void ClickCard();
    void ClickEnchantBtn();
    void ClickMasterChar();

    engine::Task REQ_setmasterchar();
    std::string RES_setmasterchar(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickCard", &CharCardWindow::ClickCard),
                engine::Method("ClickEnchantBtn", &CharCardWindow::ClickEnchantBtn),
                engine::Method("ClickMasterChar", &CharCardWindow::ClickMasterChar))

protected:
    void OnInitGUI() override;

private:
    static engine::Task SendMasterChar(int heroIndex);
    SendGuard m_Guard;
};

}  // namespace game
