#pragma once
// The password chest's play window: four digit wheels, the try button that
// sends the dialled guess with "trypasswordchest", the scored history of the
// game's tries and the status (try, won, lost).  A game in progress survives
// sign-in: the login answer restarts the window's state through init.
//
// UI ids: 4300 panel, 4302 history scroll view (with its panel), 4303 grid,
// 4304 to 4307 the wheels, 4312 try button, 4313 status label, 4314 close
// button, 4399 history row template.

#include <array>
#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class PasswardChestPlayingbtn;

class PWChestPlayWindow : public WindowBase {
public:
    static constexpr int kPanelId = 4300;
    static constexpr int kScrollViewId = 4302;
    static constexpr int kGridId = 4303;
    static constexpr int kFirstWheelId = 4304;
    static constexpr int kTryButtonId = 4312;
    static constexpr int kStatusLabelId = 4313;
    static constexpr int kCloseButtonId = 4314;
    static constexpr int kRowTemplateId = 4399;
    static constexpr int kWheels = 4;
    static constexpr int kWonMessage = 191;
    static constexpr int kLostMessage = 190;
    static constexpr char kTryText[] = "도전";
    static constexpr char kWonText[] = "성공";
    static constexpr char kLostText[] = "실패";

    std::array<PasswardChestPlayingbtn*, kWheels> m_PasswardChestPlayingbtns{};
    std::vector<std::string> m_PlayResultList;  // result lines of the tries, oldest first
    int m_LeftTryCnt = 0;                       // above 0: a game is in progress
    int m_MaxTryCnt = 0;
    bool m_Clear = false;
    widgets::Button* m_TryBtn = nullptr;
    widgets::Label* m_LeftTryCntLabel = nullptr;
    widgets::Button* m_CloseBtn = nullptr;
    PooledRowList m_List;

    // Set by the login answer.
    std::string m_ServerTryString;
    std::string m_ServerRewardRubyString;

    // Starts or resumes a game: tries left, try limit and the '^'-separated
    // history (the text before the first '^' is not an entry).  The wheels
    // read 0, 1, 2, 3.
    void init(int _LeftTryCnt, int _MaxTryCnt, const std::string& _Log);

    void OpenWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClickTryBtn();
    // The wheels' digits, left to right, joined by ','.
    std::string GetCurTryPasswordString() const;

    engine::Task REQ_TryPasswordChest();
    SendGuard m_SendGuard;  // one try per password
    std::string RES_TryPasswordChest(const std::string& _Result, const std::string& _text);

    // Builds the panel (4300, hidden) with the history list, wheels and buttons.
    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickTryBtn", &PWChestPlayWindow::ClickTryBtn),
                engine::Method("REQ_TryPasswordChest", &PWChestPlayWindow::REQ_TryPasswordChest))

protected:
    void OnInitGUI() override;
};

}  // namespace game
