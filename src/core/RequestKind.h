#pragma once
// The variants of the request frame.

namespace game {

enum class RequestKind {
    // Waits in 0.1 s steps while another request is in flight.
    Waiting,
    // Ends at once without sending anything when another request is in flight.
    NoWait,
    // Waits like Waiting, but sets and clears the gate itself and never shows
    // the loading panel (periodic battle reports, the live chat ticker).
    Silent,
    // The sign-in: sends no "UserID" and stops once the answer has arrived;
    // the game flow runs the dispatcher itself.
    Login,
};

}  // namespace game
