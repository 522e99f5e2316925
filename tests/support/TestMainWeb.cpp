#include <gtest/gtest.h>

#include "platform/RunTime.h"
#include "platform/web/Dom.h"
#include "support/ToolkitSupport.h"

std::string testing_support::lastSaid(const platform::Window&) {
    return platform::web::Element::byId("announcer").text();
}

// The page's loop is the browser's; built natively it ends as soon as it is run.
void testing_support::letTheLoopEnd() {
    platform::RunEventLoop();
}

namespace {

// Each test starts as a fresh page load would.
class ClearQuitRequests : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { testing_support::letTheLoopEnd(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearQuitRequests);
    return RUN_ALL_TESTS();
}
