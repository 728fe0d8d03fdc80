#pragma once
// What the raid, PvP and logbridge result pages share: the page's widgets
// (animated panel, success and failure views, lobby button), the sound and
// view of a won or lost battle, and the lobby button's return to the lobby
// state before the mode's own window opens again.

#include "engine/SceneObject.h"

namespace game {

class WindowBase;

class ResultPage {
public:
    ResultPage() = delete;

    struct Ids {
        int panel;
        int success;
        int fail;
        int lobbyButton;
    };

    // Builds the page under the window's object; returns the panel.
    static engine::SceneObject* Build(engine::SceneObject& windowObject, const char* name, Ids ids);
    // Binds the panel and the two views, and the lobby button to "ClickLobbyBtn".
    static void Bind(WindowBase& window, Ids ids, engine::SceneObject*& success, engine::SceneObject*& fail);
    // Opens the page for a won (1) or lost battle: sound, views, panel.
    static void Show(WindowBase& window, bool won, engine::SceneObject* success, engine::SceneObject* fail);
    // Closes the page and sets the game flow to the lobby.
    static void BackToLobby(WindowBase& window);
};

}  // namespace game
