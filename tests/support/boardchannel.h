#pragma once
// One simulated board and the process-wide command channel on it, for a whole
// test program (the channel is a singleton, so it is opened once).
#include "boardsimulator.h"
#include "platform/timescale.h"
#include "serial/serialobject.h"
#include "testroot.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

inline TestRoot *g_root = nullptr;
inline boardsim::BoardSimulator *g_board = nullptr;
inline SerialObject *g_channel = nullptr;

class BoardChannelEnvironment : public ::testing::Environment {
public:
    // tune adjusts the board's options; ready runs once the channel is open.
    BoardChannelEnvironment(std::function<void(boardsim::Options &)> tune, std::function<void()> ready = {})
        : m_tune(std::move(tune)), m_ready(std::move(ready))
    {
    }

    void SetUp() override
    {
        g_root = new TestRoot();
        std::filesystem::create_directories(*g_root / "/opt/quibb_vesk");
        boardsim::Options o;
        o.root = g_root->path();
        o.heatRatePerSecond = 0;
        m_tune(o);
        g_board = new boardsim::BoardSimulator(o);
        ASSERT_TRUE(g_board->start()) << g_board->errorText();
        tessaro::ScopedTimeScale fast(0.01);
        g_channel = SerialObject::getInstance(QString::fromStdString(g_root->path() + "/dev/ttyS1"), 41);
        if (m_ready)
            m_ready();
    }
    void TearDown() override
    {
        delete g_board;
        delete g_root;
    }

private:
    std::function<void(boardsim::Options &)> m_tune;
    std::function<void()> m_ready;
};
