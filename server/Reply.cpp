#include "server/Reply.h"

#include "text/Split.h"

namespace devserver {

Reply Reply::Answer(std::string result, std::string body) {
    return Reply(std::nullopt, std::move(result), std::move(body));
}

Reply Reply::Records(std::string result, const std::vector<std::vector<std::string>>& records) {
    return Answer(std::move(result), JoinRecords(records));
}

Reply Reply::ServerError(std::string message) { return Reply("error", "0", std::move(message)); }

Reply Reply::BanUser(std::string message) { return Reply("banuser", "0", std::move(message)); }

Reply Reply::KeyError() { return Reply("keyerror", "0", {}); }

Reply Reply::Failure(Fault fault) {
    Reply reply = Answer("0");
    reply.With(std::move(fault));
    return reply;
}

std::string Reply::Text(const std::string& requestCommand) const {
    return (m_command ? *m_command : requestCommand) + "?" + m_result + "&" + m_body;
}

std::string Reply::JoinRecords(const std::vector<std::vector<std::string>>& records) {
    std::string body;
    for (const auto& record : records) body += text::Join(record, "`") + "&";
    return body;
}

}  // namespace devserver
