// Painting text needs the GUI application object: one for the whole test
// program, created before the first test and gone before the program ends.
#pragma once

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace mivo::test {

class GuiUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QGuiApplication::instance())
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[13] = "tests_output";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// gtest owns the environment.
inline ::testing::Environment* const kGuiUmgebung = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

} // namespace mivo::test
