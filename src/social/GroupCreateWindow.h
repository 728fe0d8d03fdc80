#pragma once
// The popup that founds a group: the clan creation popup ("createclan") and
// the union creation popup of a clan master ("createunion").  The player types
// the name; an empty name is ignored and one with a bad word or an answer
// separator is refused with message 129; any other goes to the server, which
// decides on the price.  A "1" answer's records are (index, gold): the index
// is stored, message 154 shows, the gold is set, the popup closes and the
// my-group tab opens; the tab then fetches the new group.

#include <cstdint>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class GroupCreateWindow : public WindowBase {
public:
    struct Config {
        int panelId;  // the name input, create and close buttons follow it
        const char* group;  // "Clan" or "Union": the widgets' names
        const char* createHandler;
        const char* command;
        const char* nameKey;
        int nameTakenNumber;  // the message of a "4" answer; 0: the answer has none
        // Stores a "1" record's index into the player's records.
        void (*storeIndex)(std::int32_t index);
        // The my-group tab, and whether the player now has the group.
        WindowBase* (*tab)();
        bool (*inGroup)();
        void (*refreshTab)();
    };

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    widgets::TextInput* m_NameInput = nullptr;

    void OpenWindow() override;
    void CloseWindow() override;

protected:
    explicit GroupCreateWindow(const Config& config) : m_Config(config) {}

    static void Build(engine::SceneObject& windowObject, const Config& config);
    void OnInitGUI() override;

    // The create button: the name's checks, then the request.
    void ClickCreate();
    engine::Task SendCreate(std::string name);
    std::string HandleCreateAnswer(const std::string& result, const std::string& body);

private:
    const Config& m_Config;
    SendGuard m_SendGuard;  // the intents under way, each a command with what it acts on
};

}  // namespace game
