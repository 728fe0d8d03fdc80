#pragma once
// Placeholder of StoryQuestLobbyWindow until the stages and dungeons feature is built: it keeps
// the last story chapter whose reward was taken, which the login answer sets.

#include "engine/Component.h"

namespace game {

class StoryQuestLobbyWindow : public engine::Component {
public:
    // Stores the index of the last story chapter whose reward was taken; nothing else happens.
    void SetServerLastGetSQTIndex(int _ServerLastGetRewardSQTIndex) {
        m_ServerLastGetRewardSQTIndex = _ServerLastGetRewardSQTIndex;
    }

    int m_ServerLastGetRewardSQTIndex = -1;

    // Not built yet: each of these only writes its debug line.
    void UpdateWindow();
};

}  // namespace game
