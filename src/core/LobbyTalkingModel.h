#pragma once
// What the lobby's party cards and the princess model share: a 3D model held
// under a root object, a talk balloon above it, and the screen follow that
// keeps the component's own transform over the model.
//
// Balloon timing, every frame while the balloon object exists: the start delay
// counts down; once it is over the balloon shows, and its show time counts
// down; at the end the balloon hides and rests (start delay 9999999) until the
// next line.  A line given with delay 0 thus shows on the next frame and stays
// up for 2 seconds.
//
// Screen follow: the model root's world position, seen by the lobby camera,
// converted to a viewport point, and that point placed in the world of the UI
// camera.  The cameras belong to the battle camera manager; without them the
// component stays where it is.

#include <cstddef>
#include <string>

#include "engine/Component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class LobbyTalkingModel : public engine::Component {
public:
    static constexpr float kTalkShowSeconds = 2;
    static constexpr float kTalkRestSeconds = 9999999;
    static constexpr const char* kLobbyLayer = "Lobby";
    static constexpr const char* kUILayer = "Vesk";
    // Room kept in the balloon's label, so a new line of talk allocates nothing.
    static constexpr std::size_t kTalkTextRoom = 512;

    // Set with the scene.
    engine::SceneObject* m_CharImageRoot = nullptr;  // parent of the 3D model
    engine::SceneObject* TalkObj = nullptr;          // the talk balloon
    widgets::Sprite* TalkBalloonSprite = nullptr;    // the balloon's picture (not changed by code)
    widgets::Label* TalkLabel = nullptr;             // the balloon's text

    float TalkBoxShowLeftTime = 0;  // seconds the balloon stays up once shown
    float m_TalkStartLeftTime = 0;  // seconds until the balloon shows
    int m_TalkUse = 0;              // lines given to this holder

    void Update() override;

    // Places `self` over the model root as the two cameras see it.
    static void FollowOnScreen(engine::SceneObject& self, const engine::SceneObject& modelRoot,
                               const engine::Camera& lobbyCamera, const engine::Camera& uiCamera);

protected:
    // Whether this holder follows its model on screen this frame.
    virtual bool FollowsModel() const = 0;
    // Runs when the balloon hides at the end of its show time.
    virtual void OnBalloonHidden() {}

    // Hides a showing balloon (inactive, no show time left).
    void HideTalk();
    // One more line: its text, its start delay and a full show time.
    void StartTalk(const std::string& text, float delay);
    // Removes the model under the root.
    void RemoveModel();
    // Sets the layer on the model and all its children, then places it under
    // the root at local position 0, no rotation, scale 1, on the root's layer.
    void AttachModel(engine::SceneObject& model, const std::string& layer);

private:
    void StepBalloon(float deltaTime);
    void FollowModel();
};

}  // namespace game
