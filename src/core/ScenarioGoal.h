#pragma once
// The check of a scenario's goal: the mode's real outcome, read from the
// client's state and, when the scenario player has a view of it, from the
// development server's (read once, when the goal is made).  Every check that
// fails is kept; the goal is reached when none did.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ScenarioPlayer.h"

namespace game {

class EnemyFallRecord;

class ScenarioGoal {
public:
    explicit ScenarioGoal(const ScenarioPlayer& player);

    bool hasServer() const { return m_server.has_value(); }
    // A fact of the server ("" when it is unknown or there is no server).
    std::string Server(const std::string& fact) const;
    std::optional<std::int64_t> ServerNumber(const std::string& fact) const;
    // Entry i of a ','-list fact.
    std::optional<std::int64_t> ServerListEntry(const std::string& fact, std::size_t i) const;

    void Check(bool holds, const std::string& what);
    // The client's value is the server's fact; nothing is checked without a server.
    void Same(const std::string& what, std::int64_t client, const std::string& fact);
    void Same(const std::string& what, const std::string& client, const std::string& fact);
    // The server's number moved by exactly this much since the earlier goal
    // was made (a number it did not hold then counts from 0).
    void Moved(const std::string& what, const ScenarioGoal& before, const std::string& fact, std::int64_t by);
    // A victory is the party's work: the battle placed enemies ("enemies",
    // "opponents"), and the party's hits brought down every one of them.
    void BroughtDownByParty(const EnemyFallRecord& record, const std::string& enemies);

    bool reached() const { return m_failed.empty(); }
    // Ends the scenario: the goal reached with the outcome, or not reached
    // with the checks that failed.
    void Finish(ScenarioPlayer& player, const std::string& outcome) const;

private:
    std::optional<ScenarioPlayer::ServerFacts> m_server;
    std::vector<std::string> m_failed;
};

}  // namespace game
