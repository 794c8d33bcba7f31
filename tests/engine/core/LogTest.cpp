/*
 * Checks that log lines reach captures and sinks even while console output is off, and that a sink
 * may remove itself while it is being called. The console setting is shared state, so both tests
 * switch it back on at the end.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesStreamedLinesAboveTheMinimumLevel) {
    Log::SetConsoleEnabled(false);
    LogCapture capture;
    Log::Info("[PhysicalSphere] Start Reached ", 3);
    Log::Debug("hidden at the default level");
    Log::Error("[Level] missing");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "[PhysicalSphere] Start Reached 3");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("missing"));
    Log::SetConsoleEnabled(true);
}

TEST(Log, SinkRemovedDuringDeliveryIsSafe) {
    Log::SetConsoleEnabled(false);
    int calls = 0;
    int id = 0;
    // The lambda takes id by reference because AddSink returns the id only after the lambda has
    // been built.
    id = Log::AddSink([&](LogLevel, std::string_view) {
        ++calls;
        Log::RemoveSink(id);
    });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
    Log::SetConsoleEnabled(true);
}
