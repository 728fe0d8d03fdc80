/*
 * Checks a scenario's outcome by comparing values from the client with facts from the development
 * server, keeping a sentence for each check that fails. The constructor reads the server's facts
 * once, so a goal is a snapshot: Moved compares two goals made at different moments. Finish
 * belongs last, because it reports only the failures collected up to then. Without a server view
 * the comparisons with the server add nothing, and only the client's side can fail.
 */
#include "core/ScenarioGoal.h"

#include "battle/EnemyFallRecord.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game {

ScenarioGoal::ScenarioGoal(const ScenarioPlayer& player) : m_server(player.ServerState()) {}

std::string ScenarioGoal::Server(const std::string& fact) const {
    if (!m_server) return {};
    const auto found = m_server->find(fact);
    return found == m_server->end() ? std::string() : found->second;
}

std::optional<std::int64_t> ScenarioGoal::ServerNumber(const std::string& fact) const {
    std::int64_t value = 0;
    if (!text::TryParse(Server(fact), value)) return std::nullopt;
    return value;
}

// Entries count from 0: with the fact "3,7,9", entry 1 is 7, and entry 3 is past the end and gives
// nullopt.
std::optional<std::int64_t> ScenarioGoal::ServerListEntry(const std::string& fact, std::size_t i) const {
    const std::vector<std::string> entries = text::Split(Server(fact), ',');
    std::int64_t value = 0;
    if (i >= entries.size() || !text::TryParse(entries[i], value)) return std::nullopt;
    return value;
}

void ScenarioGoal::Check(bool holds, const std::string& what) {
    if (!holds) m_failed.push_back(what);
}

void ScenarioGoal::Same(const std::string& what, std::int64_t client, const std::string& fact) {
    if (!m_server) return;
    const std::optional<std::int64_t> server = ServerNumber(fact);
    // An empty optional never equals a number, so a fact that is missing or does not parse fails
    // the check and is reported as "nothing".
    Check(server == client, what + ": the client has " + std::to_string(client) + ", the server " +
                                (server ? std::to_string(*server) : "nothing"));
}

void ScenarioGoal::Same(const std::string& what, const std::string& client, const std::string& fact) {
    if (!m_server) return;
    const std::string server = Server(fact);
    // An unknown fact reads as "" here, so it matches an empty client text; the number form above
    // fails in that case.
    Check(server == client, what + ": the client has \"" + client + "\", the server \"" + server + "\"");
}

void ScenarioGoal::Moved(const std::string& what, const ScenarioGoal& before, const std::string& fact, std::int64_t by) {
    if (!m_server || !before.m_server) return;
    // A fact the server did not hold before (a first report) counts from 0.
    const std::int64_t from = before.ServerNumber(fact).value_or(0);
    const std::optional<std::int64_t> to = ServerNumber(fact);
    // With from at 100 and by at -30, only 70 passes. A fact that gives no number now fails, even
    // when by is 0.
    Check(to && *to - from == by, what + ": the server's " + fact + " went from " + std::to_string(from) + " to " +
                                      (to ? std::to_string(*to) : "nothing") + ", not by " + std::to_string(by));
}

void ScenarioGoal::BroughtDownByParty(const EnemyFallRecord& record, const std::string& enemies) {
    const std::size_t placed = record.entries().size();
    const std::size_t brought = record.BroughtDownCount();
    // Without the placed > 0 test, a record with no enemies would pass as 0 of 0.
    Check(placed > 0 && brought == placed, "the party's hits brought down " + std::to_string(brought) + " of the " +
                                               std::to_string(placed) + " " + enemies + " the battle placed");
}

void ScenarioGoal::Finish(ScenarioPlayer& player, const std::string& outcome) const {
    if (!reached()) {
        std::string reasons;
        // Joins the failures into one sentence after the outcome, as in "reached the lobby, but
        // the account has no id; no account".
        for (const std::string& failed : m_failed) reasons += (reasons.empty() ? "" : "; ") + failed;
        player.Fail(outcome + ", but " + reasons);
        return;
    }
    player.Finish(true, m_server ? outcome : outcome + " (the server's side not checked)");
}

}  // namespace game
