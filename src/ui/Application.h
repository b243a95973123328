#pragma once

namespace ui {

// The program's one application object. It is constructed before Qt's application
// exists, so its constructor may use only the platform services that need none (the
// settings store); RunApplication then creates Qt's application and runs InitInstance.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns false to end the program at once, true to run the message loop.
    virtual bool InitInstance() { return false; }

    // The application object, or none.
    static Application* Get();
};

// The program's entry: creates Qt's application and drives the application object.
int RunApplication(int argc, char* argv[]);

} // namespace ui
