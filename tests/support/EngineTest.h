// The fixture for whatever needs a running application. Each test gets a new one, with the game's content (to which it
// may add files) and an empty data folder, and fails on any warning or error that it did not take from the log.
#pragma once

#include "support/Folders.h"
#include "support/HeadlessRun.h"
#include "support/LogRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

class EngineTest : public testing::Test, public HeadlessRun {
protected:
    EngineTest() { Restart(); }

    void TearDown() override {
        QuitApplication();
        EXPECT_EQ(log.Problems(), "") << "The log holds warnings or errors that the test did not expect";
    }

    /// Quits and starts again with the same folders.
    void Restart() { StartApplication({content.Path(), data.Path(), /*seed=*/1}); }
    /// The same with a new sound device: SoundOutput::Memory to hear the mix.
    void Restart(Platform::SoundOutput output) {
        QuitApplication();
        sound.emplace(output);
        Restart();
    }

    LogRecord log;
    ScratchContent content;
    TemporaryFolder data;
};

} // namespace Testing
