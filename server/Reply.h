#pragma once
// What a command handler of the development server answers: the result code
// and body of "command?result&body", a server-only answer ("error",
// "banuser", "keyerror") in place of the command, or a fault.

#include <optional>
#include <string>
#include <vector>

#include "server/Fault.h"

namespace devserver {

class Reply {
public:
    // "<command>?<result>&<body>"; the body is sent as given.
    static Reply Answer(std::string result, std::string body = {});
    // The body built from records: fields joined by '`', every record ended by '&'.
    static Reply Records(std::string result, const std::vector<std::vector<std::string>>& records);
    // Server-only answers, which replace the command in the header.
    static Reply ServerError(std::string message);   // "error?0&<message>"
    static Reply BanUser(std::string message = {});  // "banuser?0&<message>"
    static Reply KeyError();                         // "keyerror?0&"
    // Only a fault; its normal answer (used by WrongKey, BadHeader, PlainText) is "<command>?0&".
    static Reply Failure(Fault fault);

    // Adds a fault to this answer (a delay, or a format fault applied to it).
    Reply& With(Fault fault) {
        m_fault = std::move(fault);
        return *this;
    }

    const std::optional<std::string>& commandOverride() const { return m_command; }
    const std::string& result() const { return m_result; }
    const std::string& body() const { return m_body; }
    const std::optional<Fault>& fault() const { return m_fault; }

    // The plain answer text for a request of that command.
    std::string Text(const std::string& requestCommand) const;

    static std::string JoinRecords(const std::vector<std::vector<std::string>>& records);

private:
    Reply(std::optional<std::string> command, std::string result, std::string body)
        : m_command(std::move(command)), m_result(std::move(result)), m_body(std::move(body)) {}

    std::optional<std::string> m_command;
    std::string m_result;
    std::string m_body;
    std::optional<Fault> m_fault;
};

}  // namespace devserver
