#pragma once
// The end-of-run reports the default game accepted, by command: how many, and
// the last one's keys and values in the order the client sent them (the
// session keys left out), so what a run reported can be read back.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/ServerRequest.h"

namespace devserver {

struct DevReport {
    int count = 0;
    std::vector<std::pair<std::string, std::string>> fields;
};

struct DevReports {
    std::map<std::string, DevReport> byCommand;

    void Record(const ServerRequest& request) {
        DevReport& report = byCommand[request.command()];
        ++report.count;
        report.fields.clear();
        for (const ServerRequest::Field& field : request.fields()) {
            if (field.first == "UserID" || field.first == "UserIDLoginKey" || field.first == "LoginKey") continue;
            report.fields.emplace_back(field.first, field.second.value_or(""));
        }
    }
};

}  // namespace devserver
