/*
 * Creates the objects and widgets of one ranking line under a given object and returns the
 * component that points to them.
 */
#include "activities/ScoreSlot.h"

#include "engine/SceneObject.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

// The component is added first because the following steps store their new widgets in it. Existing
// children are not looked for, so call this once for each line object.
ScoreSlot* ScoreSlot::Build(engine::SceneObject& lineObject) {
    ScoreSlot* slot = lineObject.AddComponent<ScoreSlot>();
    slot->m_RankNumLabel = lineObject.CreateChild("RankNumLabel")->AddComponent<widgets::Label>();
    slot->m_UserIDLabel = lineObject.CreateChild("UserIDLabel")->AddComponent<widgets::Label>();
    slot->m_FaceIcon = lineObject.CreateChild("FaceIcon")->AddComponent<widgets::Sprite>();
    slot->m_TitleLabel = lineObject.CreateChild("TitleLabel")->AddComponent<widgets::Label>();
    slot->m_FloorNumLabel = lineObject.CreateChild("FloorNumLabel")->AddComponent<widgets::Label>();
    slot->m_PlayTimeLabel = lineObject.CreateChild("PlayTimeLabel")->AddComponent<widgets::Label>();
    slot->m_FriendFaceObj = lineObject.CreateChild("FriendFaceObj");
    slot->m_FriendFace = slot->m_FriendFaceObj->AddComponent<widgets::Sprite>();
    return slot;
}

}  // namespace game
