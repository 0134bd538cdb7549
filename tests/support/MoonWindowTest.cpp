#include "MoonWindowTest.h"

void MoonWindowTest::init()
{
    sandbox = std::make_unique<ProgramSandbox>();
    setup = std::make_unique<MoonWindowSetup>();
}

void MoonWindowTest::cleanup()
{
    // The program goes first, while the window's clock and opener are
    // still in place.
    sandbox.reset();
    setup.reset();
}
