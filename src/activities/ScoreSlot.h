#pragma once
// One line of the lobby ranking board.  The board writes the rank and the
// player id; the other widgets keep what the scene shows.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class ScoreSlot : public engine::Component {
public:
    // The line's widgets under its object.
    static ScoreSlot* Build(engine::SceneObject& lineObject);

    widgets::Label* m_RankNumLabel = nullptr;
    widgets::Label* m_UserIDLabel = nullptr;
    widgets::Sprite* m_FaceIcon = nullptr;
    widgets::Label* m_TitleLabel = nullptr;
    widgets::Label* m_FloorNumLabel = nullptr;
    widgets::Label* m_PlayTimeLabel = nullptr;
    engine::SceneObject* m_FriendFaceObj = nullptr;
    widgets::Sprite* m_FriendFace = nullptr;
};

}  // namespace game
