/*
 * Shows the princess in one dress and lets her speak. SetData redraws the name, stars and model
 * from a dress row, and keeps the row so that UpdateWindow can draw it again after CloseWindow has
 * taken the model away. The base class runs the balloon's clock and the screen follow; this class
 * adds the idle animation, started by SetTalk and ended by OnBalloonHidden.
 */
#include "core/LobbyPrincessCostumInfo.h"

#include "core/LobbyFeatureWindows.h"
#include "core/Main.h"
#include "data/ItemRows.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void LobbyPrincessCostumInfo::SetData(MaterialMixTable* dress) {
    HideTalk();
    m_pDressItem = dress;
    // With no dress, the stars, name and model of the earlier one stay as they are.
    if (dress == nullptr) return;
    if (m_StarController != nullptr) m_StarController->SetStar(dress->m_Grade);
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_NameLabel != nullptr) m_NameLabel->SetText(InLanguage(dress->m_ItemName, language));

    // The old model is removed before the new one is looked for, so a dress whose resource is
    // missing leaves the root empty.
    RemoveModel();
    m_Animator = nullptr;
    // Without a root the model would stay behind at the scene root, one more per redraw.
    if (m_CharImageRoot == nullptr) return;
    engine::SceneObject* model = runtime().resources().Instantiate(dress->m_ItemImageFileName);
    if (model == nullptr) return;
    m_Animator = model->GetComponentInChildren<engine::Animator>();
    AttachModel(*model, kLobbyLayer);
}

void LobbyPrincessCostumInfo::SetTalk(const std::string& text, float delay) {
    // A draw of 1 gives 2 and other draws give 1, so a line never sets 0, the resting value. The
    // animation changes at once, even when the balloon still waits for its delay.
    if (engine::Animator* animator = m_Animator.get())
        animator->SetInteger(kIdleParameter, runtime().presentationRandom().Range(0, 2) == 1 ? 2 : 1);
    StartTalk(text, delay);
}

void LobbyPrincessCostumInfo::OnBalloonHidden() {
    if (engine::Animator* animator = m_Animator.get()) animator->SetInteger(kIdleParameter, 0);
}

void LobbyPrincessCostumInfo::CloseWindow() {
    RemoveModel();
    m_Animator = nullptr;
}

LobbyPrincessCostumInfo* LobbyPrincessCostumInfo::BuildWidgets(engine::SceneObject& object) {
    auto* princess = object.AddComponent<LobbyPrincessCostumInfo>();
    princess->m_NameLabel = object.CreateChild("NameLabel")->AddComponent<widgets::Label>();
    princess->m_StarController = object.CreateChild("Stars")->AddComponent<CharStarController>();
    princess->m_CharImageRoot = object.CreateChild("CharImageRoot");
    // AttachModel later gives the model's top object the layer set here.
    princess->m_CharImageRoot->SetLayer(kLobbyLayer);
    princess->TalkObj = object.CreateChild("Talk");
    princess->TalkBalloonSprite = princess->TalkObj->AddComponent<widgets::Sprite>();
    princess->TalkLabel = princess->TalkObj->CreateChild("TalkLabel")->AddComponent<widgets::Label>();
    princess->TalkLabel->Reserve(LobbyTalkingModel::kTalkTextRoom);
    princess->TalkObj->SetActive(false);
    return princess;
}

}  // namespace game
