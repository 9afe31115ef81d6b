/*
 * A ProgramWindow for the shell tests that counts its load and activation-step calls and its close
 * events; closeEvent counts first, runs the optional onExitStep hook, then hands the event to
 * ProgramWindow.
 */
#pragma once

#include "shell/frame/ProgramWindow.h"

#include <QCloseEvent>

#include <functional>

namespace ves::test {

// A program window that counts what the shell does to it.
class FakeProgramWindow : public ProgramWindow {
public:
    explicit FakeProgramWindow(Platform& platform)
        : ProgramWindow(platform)
    {
        resize(240, 160);
    }
    void load() override { ++loads; }
    void activationStep() override { ++steps; }
    int loads = 0;
    int steps = 0;
    int exitSteps = 0;
    std::function<void()> onExitStep;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++exitSteps;
        if (onExitStep)
            onExitStep();
        ProgramWindow::closeEvent(event);
    }
};

} // namespace ves::test
