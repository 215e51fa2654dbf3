#include "app/ending_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace grelk {
namespace {

TEST(EndingSignals, EachEndingSignalReachesTheEventLoopInsteadOfEndingTheProgram) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        {
            EndingSignals ending;
            ASSERT_TRUE(ending.Installed());
            QSignalSpy received(&ending, &EndingSignals::Received);
            // Were the handler missing, this would end the test program.
            ASSERT_EQ(std::raise(number), 0);
            ASSERT_TRUE(received.wait(5000));
            EXPECT_EQ(received.takeFirst().at(0).toInt(), number);
        }
        // Without the object the signal has its usual effect again.
        struct sigaction now {};
        sigaction(number, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// The window is built anew for a zoom, its application with it: a signal in between was lost.
TEST(EndingSignals, ASignalWhileNoLoopListensWaitsForTheNext) {
    EndingSignals ending;
    ASSERT_TRUE(ending.Installed());
    QSignalSpy received(&ending, &EndingSignals::Received);
    ending.StopListening();
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);
    ending.Listen();
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.takeFirst().at(0).toInt(), SIGTERM);
}

} // namespace
} // namespace grelk
