#include <gtest/gtest.h>

#include "platform/RunTime.h"
#include "platform/web/Dom.h"
#include "support/Said.h"

std::string testing_support::lastSaid(const platform::Window&) {
    return platform::web::Element::byId("announcer").text();
}

namespace {

// A quit request holds until its event loop ends, and the game takes no more input until then.
// The page's loop is the browser's; built natively it ends as soon as it is run, as a fresh page
// load would be.
class ClearQuitRequests : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { platform::RunEventLoop(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearQuitRequests);
    return RUN_ALL_TESTS();
}
