#pragma once
// The popup that edits a group's notice, for its master: the clan notice
// ("changeclannotice") and the union notice ("changeunionnotice").  The
// request carries the group's index, the text and the group's security code;
// a "1" answer's field [0] is the new notice, shown in the my-group tab's
// notice label and kept in the player's group record, so a later redraw
// keeps it; an answer for a group the player is no longer in changes neither.
// Each popup owns its widgets, so an edit never sends the other.

#include <cstdint>
#include <string>

#include "social/TextEditPopup.h"

namespace game {

class GroupNoticePopup : public TextEditPopup {
public:
    static constexpr int kSuccessNumber = 145;

    struct Config {
        int panelId;
        int noticeLabelId;  // the my-group tab's notice label
        const char* panelName;
        const char* command;
        const char* indexKey;
        const char* codeKey;
        // The player's group: its index and security code (-1 and 0 without one).
        void (*readGroup)(std::int32_t& index, std::int32_t& code);
        void (*storeNotice)(const std::string& notice);
    };

protected:
    explicit GroupNoticePopup(const Config& config) : m_Config(config) {}

    static engine::SceneObject* Build(engine::SceneObject& windowObject, const Config& config) {
        return BuildPopup(windowObject, config.panelName, Ids::Block(config.panelId));
    }

    // The notice for the player's group of this moment, or for the given one.
    engine::Task SendNotice(std::string text);
    engine::Task SendNotice(std::int32_t index, std::int32_t code, std::string text);
    std::string HandleNoticeAnswer(const std::string& result, const std::string& body);

    Ids PopupIds() const override { return Ids::Block(m_Config.panelId); }
    // The notice of the player's group, its index and code read at the click.
    std::string EditIntent() const override;
    SendGuard::MakeRequest EditRequest(std::string text) override;

private:
    std::string GroupIntent(std::int32_t index) const;

    const Config& m_Config;
};

}  // namespace game
