/*
 * Binds the help buttons to their handlers and fills the tips pop-up. BuildWidgets and
 * BuildTipButtons create the objects with their UI ids; the id registry must then collect them
 * before OnInitGUI runs, because labels, panel and buttons are all looked up there by id. A tap
 * sends a method name to this window, and that handler either calls OpenWindow with a tip type,
 * asks the options window for a tutorial talk, or does both.
 */
#include "ui/TipWindow.h"

#include "core/Main.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/OptionWindow.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace game {

namespace {

// Pairs a help button's UI id with the name of the handler its tap calls.
struct ButtonBinding {
    int id;
    const char* method;
};

// Read by both BuildTipButtons and OnInitGUI, so a new row creates and binds its button. The
// method string must match a name registered in the header's GC_MESSAGES, since the tap is
// delivered by name and the compiler cannot check it.
constexpr ButtonBinding kTipButtons[] = {
    {TipWindow::kPvpTipButtonId, "OpenPvpTipWindow"},
    {TipWindow::kLogbridgeTipButtonId, "OpenLogbridgeTipWindow"},
    {TipWindow::kRaidTipButtonId, "OpenRaidTipWindow"},
    {TipWindow::kAzitTipButtonId, "OpenAzitTipWindow"},
    {TipWindow::kInnTipButtonId, "OpenInnTipWindow"},
    {TipWindow::kPWChestTipButtonId, "OpenPWChestTipWindow"},
    {TipWindow::kFarmTipButtonId, "OpenFarmTipWindow"},
    {TipWindow::kEquipTipButtonId, "OpenEquipTipWindow"},
    {TipWindow::kStageListTipButtonId, "OpenStageListTipWindow"},
};

}  // namespace

// The returned pointers refer to string literals, so they stay valid for the whole run. The
// handlers below ask only for Pvp, Azit and Farm; the other texts are reached by calling
// OpenWindow with their type.
TipWindow::TipText TipWindow::GetTipText(TipType type) {
    switch (type) {
        case TipType::Pvp:
            return {"자리뺏기란?",
                    "1. 25레벨 이후 참여 가능합니다.\n2. 참여가능한 레벨대가 되면 단상에 공격버튼이 활성화 됩니다\n3. 1시간에 한번 공격 가능합니다. 지면 5000골드 받습니다.\n4. 승리하게 되면 단상에 올라가게 되고 다른 유저의 도전을 받습니다.\n5. 방어전은 자동으로 이루어 집니다.\n6. 방어에 성공하면 우편함으로 1만골드씩 지급됩니다.\n7. 공주 스킬은 사용할 수 없습니다."};
        case TipType::Logbridge:
            return {"외나무다리란?",
                    "1. 7번의 공격횟수 내에 5명 모두를 제거하면 보상을 받습니다.\n2. 보상을 받고나면 즉시 초기화 됩니다.\n3. 공주 스킬은 사용할 수 없습니다.\n4. 점점 전투력이 높은 유저를 상대하게 됩니다.\n5. 순위는 획득한 골드로 정해집니다."};
        case TipType::Raid:
            return {"레이드란?",
                    "1. 최대 3명의 친구와 같이 파티가 가능합니다.\n2. 친구는 하루에 한번만 쓸 수 있습니다.\n3. 제거된 보스는 다음날 초기화 됩니다."};
        case TipType::Azit:
            return {"점령전이란?",
                    "1. 길드장이 원하는 점령지에 10시 이전에 등록합니다.\n2. 등록된 점령지에 10시 이후 길드원들이 한번씩 공격 가능하며\n3. 먼저 점령률을 100% 채운 길드가 승리하여 보상을 우편으로 받습니다.\n4. 하루에 한번씩 진행됩니다.\n5. 자신의 레벨에 따라 적 궁수가 더 나오는 핸디캡을 받습니다."};
        case TipType::Inn:
            return {"용사숙소란?",
                    "1. 용사는 최대 60명 까지 가질 수 있습니다.\n2. 오른쪽 상세창에서 + 버튼을 눌러서 레벨을 올릴 수 있습니다.\n3. 5성 50레벨에 도달하면 승급 버튼이 활성화 됩니다.\n4. 승급에는 동일한 5성 50레벨 용사가 필요하며 최대 7성까지 승급 가능합니다."};
        case TipType::PWChest:
            return {"비번상자란?",
                    "1. 원하는 도전횟수를 선택하여 그 도전횟수 내에 성공해야 합니다.\n2. 중간에 창을 끄시거나 중단하셔도 서버에 저장이 되어 다시 진행가능합니다."};
        case TipType::Farm:
            return {"농장이란?",
                    "1. 재료가 떨어지는 전투지역 이외에는 모두 씨앗이 일정확률로 드랍됩니다.\n2. 씨앗을 심어서 정해진 시간이 지나면 골드로 회수 됩니다.\n3. 전투지역이 높아질수록 밭이 늘어납니다."};
        case TipType::Equip:
            return {"장비란?",
                    "1. 공주드레스를 제작하여 공주스킬의 능력을 향상시킬 수 있습니다.\n2. 전사, 궁사, 법사, 힐러의 장비는 각각 병종별로 공통으로 사용됩니다.\n3. 재료인벤에서 재료를 판매 가능합니다.\n4. 더 낮은 등급의 드레스를 착용하여도 공주의 능력치는 제작한 최대치로 적용됩니다.\n5. 장비는 업그레이드시 업그레이드된 장비의 능력치만 적용됩니다."};
        case TipType::StageList:
            return {"스테이지란?",
                    "1. 각 맵별로 5,10 번째 스테이지는 좀더 강력한 적이 나옵니다.\n2. 아군 케릭터중의 최대 레벨보다 스테이지의 레벨이 낮으면 보너스가 적용됩니다.\n3. 5,10번째에서는 장비를 위한 재료가 나오고 그이외의 곳에선 씨앗이 드랍됩니다.\n4. 레벨 옆에 점이 찍힌곳은 시나리오 이벤트가 존재하는 곳입니다."};
    }
    // Reached when an integer outside 0 to 8 was cast to TipType. The result is empty strings
    // rather than null pointers, so OpenWindow can format it as usual.
    return {"", ""};
}

engine::SceneObject* TipWindow::BuildWidgets(engine::SceneObject& parent) {
    engine::SceneObject* panel = parent.CreateChild("TipWindow");
    panel->AddComponent<Vesk_ID>(kPanelId);
    panel->AddComponent<widgets::Panel>();
    // The panel manager looks for a widgets::Panel on its own object to drive the opacity, so both
    // components must sit on the same object.
    panel->AddComponent<Vesk_MyPanelManager>();
    engine::SceneObject* title = panel->CreateChild("Title");
    title->AddComponent<Vesk_ID>(kTitleLabelId);
    title->AddComponent<widgets::Label>();
    engine::SceneObject* tip = panel->CreateChild("Tip");
    tip->AddComponent<Vesk_ID>(kTipLabelId);
    tip->AddComponent<widgets::Label>();
    engine::SceneObject* close = panel->CreateChild("CloseBtn");
    close->AddComponent<Vesk_ID>(kCloseButtonId);
    close->AddComponent<widgets::Button>();
    // Starts hidden. The id registry also collects inactive objects, so OnInitGUI can still find
    // the panel and its children.
    panel->SetActive(false);
    return panel;
}

void TipWindow::BuildTipButtons(engine::SceneObject& parent) {
    for (const ButtonBinding& binding : kTipButtons) {
        // The handler name doubles as the object name. Registration later appends the id, so the
        // first button ends up as "OpenPvpTipWindow  1610".
        engine::SceneObject* button = parent.CreateChild(binding.method);
        button->AddComponent<Vesk_ID>(binding.id);
        button->AddComponent<widgets::Button>();
    }
}

// Each SetButtonEvent call adds one more sender to its button, so running this twice would make
// every tap call its handler twice.
void TipWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without a registry the panel and labels are not looked up here; OpenWindow checks each
    // pointer before using it.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_TitleLabel = ids->FindInID<widgets::Label>(kTitleLabelId);
    m_TipLabel = ids->FindInID<widgets::Label>(kTipLabelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    for (const ButtonBinding& binding : kTipButtons) ids->SetButtonEvent(binding.id, &gameObject(), binding.method);
}

void TipWindow::OpenWindow(TipType type) {
    const TipText tip = GetTipText(type);
    // The text goes in as an argument and not as the format string, so braces in a tip would not
    // be read as placeholders. Both labels are filled before BringIn, so the entrance already
    // shows the new tip.
    if (m_TitleLabel != nullptr) m_TitleLabel->SetText(text::Format("{0}", tip.title));
    if (m_TipLabel != nullptr) m_TipLabel->SetText(text::Format("{0}", tip.text));
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

// TutorialType has its own numbering: Raid is 2 as a TipType but 11 as a TutorialType, so neither
// may be cast to the other. Without an options window the request is dropped.
void TipWindow::ReplayTutorialTalk(TutorialType type) {
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(type, true);
}

void TipWindow::OpenPvpTipWindow() { OpenWindow(TipType::Pvp); }
// LOGBRIDGE is 10, so this replays the intro talk of stage-table floor 10002 + 10 = 10012.
void TipWindow::OpenLogbridgeTipWindow() { ReplayTutorialTalk(TutorialType::LOGBRIDGE); }
void TipWindow::OpenRaidTipWindow() { ReplayTutorialTalk(TutorialType::RAID); }
// The only handler that does both: the pop-up is opened first, then the talk is requested.
void TipWindow::OpenAzitTipWindow() {
    OpenWindow(TipType::Azit);
    ReplayTutorialTalk(TutorialType::AZIT);
}
void TipWindow::OpenInnTipWindow() { ReplayTutorialTalk(TutorialType::INN); }
void TipWindow::OpenPWChestTipWindow() { ReplayTutorialTalk(TutorialType::PWCHAST); }
void TipWindow::OpenFarmTipWindow() { OpenWindow(TipType::Farm); }
void TipWindow::OpenEquipTipWindow() { ReplayTutorialTalk(TutorialType::EQUIP); }
void TipWindow::OpenStageListTipWindow() { ReplayTutorialTalk(TutorialType::STAGELIST); }

}  // namespace game
