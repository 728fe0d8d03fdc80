#pragma once
// A network or format fault that the development server plays instead of (or
// on top of) a normal answer, so tests can drive the client's failure paths.

#include <chrono>
#include <string>

namespace devserver {

enum class FaultKind {
    None,            // the normal answer (possibly delayed)
    HttpStatus,      // an HTTP error status with a short non-protocol body
    DropConnection,  // the status line and headers, then the connection closes mid-body
    DropBeforeAnswer,  // the request is read, then the connection closes before a single byte
    NotBase64,       // a body that is not Base64 text
    WrongKey,        // the normal answer encrypted under a different key
    BadHeader,       // the normal answer with every '?' removed from its header
    RawAnswer,       // the given text, encrypted as it is (any header or body form)
    PlainText,       // the given text (default: the normal answer) sent unencrypted
};

struct Fault {
    FaultKind kind = FaultKind::None;
    std::chrono::milliseconds delay{0};  // waited before anything is sent
    int httpStatus = 500;
    std::string text;

    bool active() const { return kind != FaultKind::None || delay.count() > 0; }
    // The same fault, played after a wait.
    Fault After(std::chrono::milliseconds wait) const {
        Fault delayed = *this;
        delayed.delay = wait;
        return delayed;
    }

    static Fault Delay(std::chrono::milliseconds wait) { return Fault{}.After(wait); }
    static Fault Status(int status) { return Make(FaultKind::HttpStatus, status); }
    static Fault DropConnection() { return Make(FaultKind::DropConnection); }
    static Fault DropBeforeAnswer() { return Make(FaultKind::DropBeforeAnswer); }
    static Fault NotBase64() { return Make(FaultKind::NotBase64); }
    static Fault WrongKey() { return Make(FaultKind::WrongKey); }
    static Fault BadHeader() { return Make(FaultKind::BadHeader); }
    static Fault RawAnswer(std::string answer) { return Make(FaultKind::RawAnswer, 500, std::move(answer)); }
    static Fault PlainText(std::string answer = {}) { return Make(FaultKind::PlainText, 500, std::move(answer)); }

private:
    static Fault Make(FaultKind kind, int status = 500, std::string text = {}) {
        Fault fault;
        fault.kind = kind;
        fault.httpStatus = status;
        fault.text = std::move(text);
        return fault;
    }
};

}  // namespace devserver
