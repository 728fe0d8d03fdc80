/*
 * Completes requests by hand, with no client or network, to pin down their final state.
 */
#include "platform/HttpRequest.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HttpRequestTest, CompletesOnlyOnce) {
    HttpRequest request("http://127.0.0.1:1/");
    EXPECT_FALSE(request.IsDone());
    request.CompleteSuccess(200, "answer");
    // The request is already done with an answer, so this late failure must change neither its
    // text nor its empty error.
    request.CompleteFailure(HttpErrorKind::Timeout, "late timeout");
    EXPECT_TRUE(request.succeeded());
    EXPECT_EQ(request.text(), "answer");
    EXPECT_EQ(request.error(), "");
}

TEST(HttpRequestTest, FailureAlwaysCarriesAnErrorAndNoText) {
    HttpRequest request("http://127.0.0.1:1/");
    // A failure given no kind and no message must still end with kind Failed and a non-empty
    // error.
    request.CompleteFailure(HttpErrorKind::None, "");
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.succeeded());
    EXPECT_EQ(request.errorKind(), HttpErrorKind::Failed);
    EXPECT_NE(request.error(), "");
    EXPECT_EQ(request.text(), "");
}

}  // namespace
}  // namespace platform
