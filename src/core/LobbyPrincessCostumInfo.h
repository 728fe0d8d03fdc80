#pragma once
// The princess's 3D model in her current dress (lobby UI id 6155), with the
// dress name, its stars and a talk balloon.  The model is the resource named
// by the dress row's picture name, on the layer "Lobby"; a dress without such
// a resource shows no model.  While she talks, her animation controller's
// integer "Idle" is 1 or 2 (drawn per line), and back to 0 when the balloon
// hides.  She always follows her model on screen.

#include <string>

#include "core/LobbyTalkingModel.h"
#include "widgets/ComponentRef.h"

namespace engine {
class Animator;
}

namespace game {

class CharStarController;
struct MaterialMixTable;

class LobbyPrincessCostumInfo : public LobbyTalkingModel {
public:
    static constexpr const char* kIdleParameter = "Idle";

    // Set with the scene.
    widgets::Label* m_NameLabel = nullptr;
    CharStarController* m_StarController = nullptr;

    widgets::ComponentRef<engine::Animator> m_Animator;  // of the current model, or none
    MaterialMixTable* m_pDressItem = nullptr;            // the dress shown (not owned)

    // Hides a showing balloon and redraws with the dress: stars, name, model.
    void SetData(MaterialMixTable* dress);
    // SetData with the stored dress.
    void UpdateWindow() { SetData(m_pDressItem); }
    void SetTalk(const std::string& text, float delay);
    // Removes the 3D model.
    void CloseWindow();

    // Builds the holder on the object: the component, the name label, the
    // star row, the model root on the layer "Lobby" and the hidden balloon.
    static LobbyPrincessCostumInfo* BuildWidgets(engine::SceneObject& object);

    GC_MESSAGES(engine::Component,
                engine::Method("UpdateWindow", &LobbyPrincessCostumInfo::UpdateWindow),
                engine::Method("CloseWindow", &LobbyPrincessCostumInfo::CloseWindow))

protected:
    bool FollowsModel() const override { return true; }
    void OnBalloonHidden() override;
};

}  // namespace game
